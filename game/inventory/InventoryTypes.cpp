/*
 * Enters the inventory classes in the engine's type registry under strings equal to their class
 * names. The strings are literals apart from the C++ identifiers, so renaming a class does not
 * change the name it is registered under.
 */
#include "game/inventory/InventoryTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/inventory/CapacityResourceUI.h"
#include "game/inventory/CollectItemUI.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryStoringManager.h"
#include "game/inventory/InventoryUIManager.h"
#include "game/inventory/PlayerInventoryItemUI.h"
#include "game/inventory/ScriptableInventory.h"
#include "game/inventory/ScriptableInventoryConnector.h"

void RegisterInventoryTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterAsset<ScriptableInventory>("ScriptableInventory");
  TypeRegistry::RegisterComponent<Inventory>("Inventory");
  TypeRegistry::RegisterComponent<ScriptableInventoryConnector>("ScriptableInventoryConnector");
  TypeRegistry::RegisterComponent<InventoryStoringManager>("InventoryStoringManager");
  TypeRegistry::RegisterComponent<InventoryUIManager>("InventoryUIManager");
  // Exposes three methods by name besides the type. The end of the "PopDown" clip reaches
  // OnPopdownAnimationEnd, and without that call an entry that played the clip would stay active
  // with a count of 0.
  TypeRegistry::RegisterComponent<PlayerInventoryItemUI>("PlayerInventoryItemUI")
      .Method("OnPopdownAnimationEnd", &PlayerInventoryItemUI::OnPopdownAnimationEnd)
      .Method("UpdateValueUpdate", &PlayerInventoryItemUI::UpdateValueUpdate)
      .Method("UpdateItemValue", &PlayerInventoryItemUI::UpdateItemValue);
  TypeRegistry::RegisterComponent<CapacityResourceUI>("CapacityResourceUI")
      .Method("RefreshUI", &CapacityResourceUI::RefreshUI);
  TypeRegistry::RegisterComponent<CollectItemUI>("CollectItemUI");
}
