// Teaches collecting the money: the arrow points at the money pile until the player walks onto
// it. Only a new contact counts: a player already standing on the pile leaves and comes back.
// Only the player counts: the reach of the player's catch range, which overlaps the pile from
// the till, is no visit.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/SimpleTrigger.h"
#include "game/tutorials/TutorialBase.h"

class Tut_CollectMoney : public TutorialBase {
 public:
  engine::Ref<SimpleTrigger> moneyCollectorTrigger;  // editor-set

  bool collected = false;

  static constexpr float kStartDelay = 1.5f;

  void Fields(engine::FieldVisitor& v);
  engine::Routine TutorialProcess() override;

 private:
  void OnEnterTrigger(engine::Collider& other) { collected |= IsPlayer(other); }
};
