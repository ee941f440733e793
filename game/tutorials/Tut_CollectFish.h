// Teaches catching: the arrow points at a fish of the pond in turn until the player has caught
// `catchCount` fish of the target kind (any of them counts, not only the one pointed at).
#pragma once

#include "engine/core/Ref.h"
#include "game/catching/FishSpawner.h"
#include "game/customers/CustomerSpawner.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryFishesAndFoodProvider.h"
#include "game/tutorials/TutorialBase.h"

class Tut_CollectFish : public TutorialBase {
 public:
  // Editor-set.
  int catchCount = 3;  // fish of the target kind still to catch
  engine::Ref<Inventory> playerInvetory;
  engine::Ref<FishSpawner> spawner;
  const engine::Template* targetFish = nullptr;  // its fish name is the kind to catch
  InventoryFishesAndFoodProvider* fishProvider = nullptr;
  engine::Ref<engine::GameObject> shopDoors;
  engine::Ref<CustomerSpawner> customerSpawner;  // held back during the step; may be empty

  static constexpr float kStartDelay = 1.5f;
  static constexpr float kBetweenPasses = 0.75f;

  void Fields(engine::FieldVisitor& v);
  engine::Routine TutorialProcess() override;

 private:
  void OnAddItem(const std::string& itemName);
};
