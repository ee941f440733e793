/*
 * Ties each inventory class to the string by which scene and asset files name it, and some methods
 * to strings of their own. The strings are part of the file format: renaming a class in code is
 * harmless while its string stays, but changing a string cuts off the files that use it. The full
 * headers are needed because the templates are instantiated with the complete types.
 */
#include "game/inventory/InventoryTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/inventory/CapacityResourceUI.h"
#include "game/inventory/CollectItemUI.h"
#include "game/inventory/FishStackAnimation.h"
#include "game/inventory/FoodLoader.h"
#include "game/inventory/Foods.h"
#include "game/inventory/GlowLine.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryFishesAndFoodProvider.h"
#include "game/inventory/InventoryStoringManager.h"
#include "game/inventory/InventoryUIManager.h"
#include "game/inventory/PlateStackAnimation.h"
#include "game/inventory/PlayerInventoryItemUI.h"
#include "game/inventory/ScriptableInventory.h"
#include "game/inventory/ScriptableInventoryConnector.h"
#include "game/inventory/StackData.h"
#include "game/inventory/StackPivot.h"

void RegisterInventoryTypes() {
  using engine::TypeRegistry;
  // Data assets go through RegisterAsset, and classes that sit on a game object through
  // RegisterComponent.
  TypeRegistry::RegisterAsset<ScriptableInventory>("ScriptableInventory");
  TypeRegistry::RegisterComponent<Inventory>("Inventory");
  TypeRegistry::RegisterComponent<ScriptableInventoryConnector>("ScriptableInventoryConnector");
  TypeRegistry::RegisterComponent<InventoryStoringManager>("InventoryStoringManager");
  TypeRegistry::RegisterComponent<InventoryUIManager>("InventoryUIManager");
  // A method can be found by name only if it is listed here, so a new one that files should call
  // needs its own line.
  TypeRegistry::RegisterComponent<PlayerInventoryItemUI>("PlayerInventoryItemUI")
      .Method("OnPopdownAnimationEnd", &PlayerInventoryItemUI::OnPopdownAnimationEnd)
      .Method("UpdateValueUpdate", &PlayerInventoryItemUI::UpdateValueUpdate)
      .Method("UpdateItemValue", &PlayerInventoryItemUI::UpdateItemValue);
  TypeRegistry::RegisterComponent<CapacityResourceUI>("CapacityResourceUI")
      .Method("RefreshUI", &CapacityResourceUI::RefreshUI);
  TypeRegistry::RegisterComponent<CollectItemUI>("CollectItemUI");
  // Piles and the catalogue.
  TypeRegistry::RegisterComponent<StackData>("StackData");
  TypeRegistry::RegisterComponent<StackPivot>("StackPivot");
  // No method is listed because OnCollectAnimationEnd is a virtual override, reached through its
  // base class.
  TypeRegistry::RegisterComponent<FishStackAnimation>("FishStackAnimation");
  TypeRegistry::RegisterComponent<PlateStackAnimation>("PlateStackAnimation");
  TypeRegistry::RegisterComponent<GlowLine>("GlowLine").Method("Glow", &GlowLine::Glow);
  TypeRegistry::RegisterAsset<InventoryFishesAndFoodProvider>("InventoryFishesAndFoodProvider");
  // The odd spelling in "DestoryWithParticle" has to match the files that name it, so correct both
  // or neither.
  TypeRegistry::RegisterComponent<Foods>("Foods")
      .Method("SpawnFood", &Foods::SpawnFood)
      .Method("DestoryWithParticle", &Foods::DestoryWithParticle);
  TypeRegistry::RegisterComponent<FoodLoader>("FoodLoader")
      .Method("LoadFood", &FoodLoader::LoadFood)
      .Method("Removefoods", &FoodLoader::Removefoods);
}
