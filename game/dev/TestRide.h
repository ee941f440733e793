// A bare rider for trying the input: moves its object by the last drag (direction × strength)
// times `Speed` each second; any touch start or end stops it.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

class InputProvider;

class TestRide : public engine::Component {
 public:
  InputProvider* inputProvider = nullptr;
  float Speed = 5;

  void Fields(engine::FieldVisitor& v);
  void Update() override;

 protected:
  // Member handlers end with this object, so nothing needs removing at its end.
  void Start() override;

 private:
  void OnDrag(engine::vec3 direction, float power) { move_ = direction * power; }
  void OnTouch(bool) { move_ = engine::vec3(0); }

  engine::vec3 move_{0};
};
