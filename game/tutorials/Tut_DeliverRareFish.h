// Teaches the rare fish: once the player has caught one of the target kind (no arrow while
// they look for it), the arrow leads to the station that cooks it.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/SimpleTrigger.h"
#include "game/inventory/Inventory.h"
#include "game/tutorials/TutorialBase.h"

class Tut_DeliverRareFish : public TutorialBase {
 public:
  // Editor-set.
  engine::Ref<Inventory> playerInventory;
  engine::Ref<SimpleTrigger> trigger;  // the delivery zone of the station that cooks it
  const engine::Template* targetFish = nullptr;
  InventoryFishesAndFoodProvider* fishProvider = nullptr;
  engine::Ref<engine::GameObject> shopDoors;

  bool collected = false, delivered = false;

  static constexpr float kStartDelay = 1.5f;
  static constexpr float kArrowDelay = 1;

  void Fields(engine::FieldVisitor& v);
  engine::Routine TutorialProcess() override;

 private:
  void OnAddItemEvent(const std::string& itemName);
  void OnEnterTrigger(engine::Collider& other);
};
