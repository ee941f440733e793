#include "game/inventory/InventoryTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryStoringManager.h"
#include "game/inventory/ScriptableInventory.h"
#include "game/inventory/ScriptableInventoryConnector.h"

void RegisterInventoryTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterAsset<ScriptableInventory>("ScriptableInventory");
  TypeRegistry::RegisterComponent<Inventory>("Inventory");
  TypeRegistry::RegisterComponent<ScriptableInventoryConnector>("ScriptableInventoryConnector");
  TypeRegistry::RegisterComponent<InventoryStoringManager>("InventoryStoringManager");
}
