/*
 * Turns backpack and catcher events into the sign's clips and the popping fish icons. Start
 * subscribes to the events and then sets the sign once by hand, since no event reports the
 * contents already there. Later count changes go through ShowSign, which compares the backpack's
 * space with isMaxOpen, while each added item starts its own delayed routine for an icon.
 * OnDestroy removes the handlers.
 */
#include "game/player/PlayerUIManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/render/Camera.h"
#include "game/core/GameSounds.h"
#include "game/inventory/CollectItemUI.h"

using namespace engine;

namespace {

constexpr float kIconLife = 2;

}  // namespace

void PlayerUIManager::Fields(FieldVisitor& v) {
  v.Field("inventory", inventory);
  v.Field("inventoryFishesProvider", inventoryFishesProvider);
  v.Field("anim", anim);
  v.Field("playerCatcher", playerCatcher);
  v.Field("collectItemUISpawn", collectItemUISpawn);
  v.Field("collectedItemUI", collectedItemUI);
}

void PlayerUIManager::Start() {
  // Returning before any subscription lets ShowSign and OnCatchableEnter use the inventory without
  // a test, as they are reached only from here on.
  if (!inventory) {
    Log(name() + ": PlayerUIManager has no inventory; the backpack's sign stays down");
    return;
  }
  inventory->ItemValueChangedEvent().Add(this, &PlayerUIManager::OnItemValueChanged);
  inventory->AddItemToInventoryEvent().Add(this, &PlayerUIManager::OnItemAdded);
  if (playerCatcher)
    playerCatcher->CatchableEnterEvent.Add(this, &PlayerUIManager::OnCatchableEnter);
  ShowSign(false);  // a backpack loaded full shows the sign at once, silently
}

void PlayerUIManager::OnDestroy() {
  if (inventory) {
    inventory->ItemValueChangedEvent().Remove(this, &PlayerUIManager::OnItemValueChanged);
    inventory->AddItemToInventoryEvent().Remove(this, &PlayerUIManager::OnItemAdded);
  }
  if (playerCatcher)
    playerCatcher->CatchableEnterEvent.Remove(this, &PlayerUIManager::OnCatchableEnter);
}

void PlayerUIManager::LateUpdate() {
  // Copies the camera's rotation instead of aiming at its position, so the board stays parallel to
  // the picture.
  if (Camera* camera = Camera::main()) transform().SetRotation(camera->transform().Rotation());
}

void PlayerUIManager::OnItemValueChanged(const std::string&, int) { ShowSign(true); }

void PlayerUIManager::ShowSign(bool heard) {
  // Both branches need the flag to disagree with the backpack, so a clip plays only on a change: a
  // second count change while still full neither replays the pop nor repeats the sound.
  if (inventory->HasSpace() && isMaxOpen) {
    if (anim) anim->Play("MaxPopDown");
    isMaxOpen = false;
  }
  if (!inventory->HasSpace() && !isMaxOpen) {
    if (anim) anim->Play("MaxPopUp");
    if (heard) PlaySound(GameSound::BackpackFull);
    isMaxOpen = true;
  }
}

void PlayerUIManager::OnCatchableEnter() {
  if (!inventory->HasSpace() && anim) anim->Play("MaxBounce");
}

void PlayerUIManager::OnItemAdded(const std::string& itemName) {
  StartRoutine(SpawnCollectedItem(itemName));
}

// The name is taken by value because the routine resumes after the event's string reference may
// have ended.
Routine PlayerUIManager::SpawnCollectedItem(std::string itemName) {
  co_await spawnDelay;
  if (!collectedItemUI || !collectItemUISpawn) co_return;
  Transform& spawn = collectItemUISpawn->transform();
  GameObject& icon =
      Instantiate(*collectedItemUI, spawn.Position(), transform().Rotation(), &spawn);
  const Template* fish =
      inventoryFishesProvider ? inventoryFishesProvider->GetLiveFish(itemName) : nullptr;
  // A fish found implies the provider is set. For an unknown item the icon still appears, with its
  // template's own sprite.
  if (CollectItemUI* item = icon.GetComponent<CollectItemUI>(); item && item->itemIcon && fish)
    item->itemIcon->sprite = inventoryFishesProvider->Describe(*fish).icon;
  Destroy(icon, kIconLife);
}
