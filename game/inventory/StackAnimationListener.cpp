/*
 * Ties two virtual hooks to a stack item's events from start to destruction; the member pointers
 * dispatch virtually, so a subclass's override is what runs.
 */
#include "game/inventory/StackAnimationListener.h"

void StackAnimationListener::Fields(engine::FieldVisitor& v) { v.Field("stackData", stackData); }

void StackAnimationListener::Start() {
  if (!stackData) return;
  stackData->OnMoveAnimationEnd.Add(this, &StackAnimationListener::OnMoveAnimationEnd);
  stackData->OnCollectAnimationEnd.Add(this, &StackAnimationListener::OnCollectAnimationEnd);
}

void StackAnimationListener::OnDestroy() {
  if (!stackData) return;
  stackData->OnMoveAnimationEnd.Remove(this, &StackAnimationListener::OnMoveAnimationEnd);
  stackData->OnCollectAnimationEnd.Remove(this, &StackAnimationListener::OnCollectAnimationEnd);
}
