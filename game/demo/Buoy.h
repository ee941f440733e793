// A buoy of the demo harbour: it bobs up and down on the swell.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

class Buoy : public engine::Component {
 public:
  float speed = 2;       // radians of swell per second
  float height = 0.25f;  // how far it rises and sinks

  void Fields(engine::FieldVisitor& v);
  void Update() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float phase_ = 0;
};
