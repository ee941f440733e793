// The board over the player's head that tells about the backpack: a "full" sign that pops up
// while the backpack has no space (and bounces when a fish swims by that cannot be caught), and
// a fish icon that pops out of the player for every fish that goes in. The board keeps facing
// the camera.
//
// The sign follows item counts only: a capacity that grows while the backpack is full (an
// upgrade, the flamingo) leaves it up until the next count changes.
#pragma once

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/catching/PlayerFishCatcher.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryFishesAndFoodProvider.h"

class PlayerUIManager : public engine::Component {
 public:
  // Editor-set.
  engine::Ref<Inventory> inventory;                                   // the backpack
  InventoryFishesAndFoodProvider* inventoryFishesProvider = nullptr;  // the fish's icons
  engine::Ref<engine::AnimationPlayer> anim;  // "MaxPopUp", "MaxPopDown", "MaxBounce"
  engine::Ref<PlayerFishCatcher> playerCatcher;
  engine::Ref<engine::GameObject> collectItemUISpawn;  // where icons appear, and their parent
  const engine::Template* collectedItemUI = nullptr;   // a CollectItemUI

  void Fields(engine::FieldVisitor& v);

  bool IsMaxOpen() const { return isMaxOpen; }

  void LateUpdate() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnItemValueChanged(const std::string& itemName, int count);
  // Raises or lowers the "full" sign to match the backpack; `heard`: with its sound.
  void ShowSign(bool heard);
  void OnItemAdded(const std::string& itemName);
  void OnCatchableEnter();
  engine::Routine SpawnCollectedItem(std::string itemName);

  const engine::Seconds spawnDelay{0.5f};
  bool isMaxOpen = false;
};
