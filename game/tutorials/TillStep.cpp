/*
 * Switches the till's collider off and on and runs the closing wait of a step, polling the queue
 * each frame while a trigger event sets reached.
 */
#include "game/tutorials/TillStep.h"

#include "game/customers/CashierWaitingQueue.h"

using namespace engine;

void TillStep::Fields(FieldVisitor& v) {
  TutorialBase::Fields(v);
  v.Field("casherTrigger", casherTrigger);
  v.Field("cashierCollider", cashierCollider);
}

void TillStep::OnEnterTrigger(Collider& other) {
  if (IsPlayer(other)) reached = true;
}

void TillStep::CloseTill() {
  if (cashierCollider) cashierCollider->SetEnabled(false);
}

int TillStep::Queued() {
  return CashierWaitingQueue::Instance ? CashierWaitingQueue::Instance->WaitingCount() : 0;
}

Routine TillStep::CheckOutAtTill() {
  if (cashierCollider) cashierCollider->SetEnabled(true);
  if (casherTrigger) {
    // Subscribed only now, so an entry before the till opened does not set reached.
    casherTrigger->OnEnterTriggerEvent.Add(this, &TillStep::OnEnterTrigger);
    PointArrow(&casherTrigger->gameObject());
  }
  ShowArrow();
  while (!reached || Queued() > 0) co_await EndOfFrame();
  HideArrow();
  if (casherTrigger) casherTrigger->OnEnterTriggerEvent.Remove(this, &TillStep::OnEnterTrigger);
}
