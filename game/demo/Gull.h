// A gull that lands on its parent object, stays a while and flies off.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

class Gull : public engine::Component {
 public:
  float stay = 2.5f;  // seconds before it flies off

  void Fields(engine::FieldVisitor& v);

 protected:
  void Start() override;
  void OnDestroy() override;
};
