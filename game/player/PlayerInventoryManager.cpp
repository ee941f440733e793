/*
 * Ties the backpack's bounce to the inventory's item-removed event: Start subscribes and OnDestroy
 * takes the same handler off again, both skipped when no inventory is set.
 */
#include "game/player/PlayerInventoryManager.h"

void PlayerInventoryManager::Fields(engine::FieldVisitor& v) {
  v.Field("backpackAnim", backpackAnim);
  v.Field("inventory", inventory);
}

void PlayerInventoryManager::Start() {
  if (inventory)
    inventory->OnRemoveItemFromInventoyEvent().Add(this, &PlayerInventoryManager::OnItemsRemoved);
}

void PlayerInventoryManager::OnDestroy() {
  if (inventory)
    inventory->OnRemoveItemFromInventoyEvent().Remove(this,
                                                      &PlayerInventoryManager::OnItemsRemoved);
}

void PlayerInventoryManager::OnItemsRemoved(int) {
  if (backpackAnim) backpackAnim->Play("BackPackBounce");
}
