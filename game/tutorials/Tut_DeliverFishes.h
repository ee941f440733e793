// Teaches delivering: the arrow leads the player (through the restaurant's doors) into a chef
// station's delivery zone.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/SimpleTrigger.h"
#include "game/customers/CustomerSpawner.h"
#include "game/tutorials/TutorialBase.h"

class Tut_DeliverFishes : public TutorialBase {
 public:
  // Editor-set.
  engine::Ref<SimpleTrigger> trigger;  // the delivery zone
  engine::Ref<engine::GameObject> shopDoors;
  engine::Ref<CustomerSpawner> customerSpawner;  // held back during the step; may be empty

  bool reached = false;

  void Fields(engine::FieldVisitor& v);
  engine::Routine TutorialProcess() override;

 private:
  void OnEnterTrigger(engine::Collider& other);
};
