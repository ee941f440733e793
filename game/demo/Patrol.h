// A demo walker: drives its character controller back and forth between two points.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

class Patrol : public engine::Component {
 public:
  engine::vec3 from{0};
  engine::vec3 to{0};
  float speed = 2;

  void Fields(engine::FieldVisitor& v);
  void Update() override;

 private:
  bool outbound_ = true;
};
