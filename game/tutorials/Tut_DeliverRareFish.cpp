/*
 * Runs two waits in a row, each ended by a flag that an event handler sets: first the inventory
 * reports the target fish, then the player enters the trigger.
 */
#include "game/tutorials/Tut_DeliverRareFish.h"

using namespace engine;

void Tut_DeliverRareFish::Fields(FieldVisitor& v) {
  TutorialBase::Fields(v);
  v.Field("playerInventory", playerInventory);
  v.Field("trigger", trigger);
  v.Field("targetFish", targetFish);
  v.Field("fishProvider", fishProvider);
  v.Field("shopDoors", shopDoors);
}

void Tut_DeliverRareFish::OnAddItemEvent(const std::string& itemName) {
  if (itemName == FishNameOf(fishProvider, targetFish)) collected = true;
}

// Only the player delivers: a customer or the catch range passing the zone does not.
void Tut_DeliverRareFish::OnEnterTrigger(Collider& other) {
  if (IsPlayer(other)) delivered = true;
}

Routine Tut_DeliverRareFish::TutorialProcess() {
  co_await Seconds(kStartDelay);
  if (playerInventory)
    playerInventory->AddItemToInventoryEvent().Add(this, &Tut_DeliverRareFish::OnAddItemEvent);
  while (!collected) co_await EndOfFrame();
  if (playerInventory)
    playerInventory->AddItemToInventoryEvent().Remove(this, &Tut_DeliverRareFish::OnAddItemEvent);
  // Without a trigger the step ends here, with the catch alone.
  if (!trigger) co_return;
  // Subscribed after the catch, so an earlier visit to the zone does not count, but before the
  // delay, so a visit during the delay does and the loop below is skipped.
  trigger->OnEnterTriggerEvent.Add(this, &Tut_DeliverRareFish::OnEnterTrigger);
  co_await Seconds(kArrowDelay);
  PointArrow(&trigger->gameObject());
  ShowArrow();
  while (!delivered && trigger) {
    UpdatePLayerTarget(&trigger->gameObject(), shopDoors.Get());
    co_await EndOfFrame();
  }
  if (trigger) trigger->OnEnterTriggerEvent.Remove(this, &Tut_DeliverRareFish::OnEnterTrigger);
  HideArrow();
}
