// What the two steps at the till share: the till (its collider) kept closed while customers
// queue, so that nobody pays before the queue the step waits for has formed; then the arrow to
// the till, and the end once the player has come and the whole queue is paid.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "game/core/SimpleTrigger.h"
#include "game/tutorials/TutorialBase.h"

class TillStep : public TutorialBase {
 public:
  // Editor-set.
  engine::Ref<SimpleTrigger> casherTrigger;
  engine::Ref<engine::Collider> cashierCollider;

  bool reached = false;

  void Fields(engine::FieldVisitor& v);

 protected:
  void CloseTill();
  // Customers waiting at the till (none without a queue).
  static int Queued();
  // Opens the till, leads the player to it and waits until they have come and nobody waits.
  engine::Routine CheckOutAtTill();

 private:
  void OnEnterTrigger(engine::Collider& other);
};
