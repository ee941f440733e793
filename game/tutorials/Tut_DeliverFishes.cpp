/*
 * Pauses the customer spawner, then re-aims the arrow each frame until the trigger's enter event
 * has set reached, and resumes the spawner.
 */
#include "game/tutorials/Tut_DeliverFishes.h"

using namespace engine;

void Tut_DeliverFishes::Fields(FieldVisitor& v) {
  TutorialBase::Fields(v);
  v.Field("trigger", trigger);
  v.Field("shopDoors", shopDoors);
  v.Field("customerSpawner", customerSpawner);
}

void Tut_DeliverFishes::OnEnterTrigger(Collider& other) {
  if (IsPlayer(other)) reached = true;
}

Routine Tut_DeliverFishes::TutorialProcess() {
  if (!trigger) co_return;
  trigger->OnEnterTriggerEvent.Add(this, &Tut_DeliverFishes::OnEnterTrigger);
  if (customerSpawner) customerSpawner->Pause();
  PointArrow(&trigger->gameObject());
  ShowArrow();
  // The trigger is checked on each pass because it may go away during a wait; the loop then ends
  // and the spawner still resumes.
  while (!reached && trigger) {
    UpdatePLayerTarget(&trigger->gameObject(), shopDoors.Get());
    co_await EndOfFrame();
  }
  if (trigger) trigger->OnEnterTriggerEvent.Remove(this, &Tut_DeliverFishes::OnEnterTrigger);
  HideArrow();
  if (customerSpawner) customerSpawner->Resuame();
}
