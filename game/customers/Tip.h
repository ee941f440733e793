// A tip a tipping customer threw onto the floor by the rail. Walking over it pays it at once
// (30, 40 or 50, plus the 5 of its icon), then its icon flies to the money counter and the tip
// is gone. Tips are not stored: one still lying there is lost on quit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"

class Tip : public engine::Component {
 public:
  // Editor-set.
  const engine::Template* moneyPrefab2D = nullptr;  // the screen icon
  engine::Ref<engine::GameObject> graphics;         // the tip as seen
  engine::Ref<engine::Collider> collider;           // its pick-up trigger

  void Fields(engine::FieldVisitor& v);

  // Picked up by the player; whatever still moves it (its throw) stops.
  bool IsPicked() const { return picked_; }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Spawn2DResource();

  bool picked_ = false;
};
