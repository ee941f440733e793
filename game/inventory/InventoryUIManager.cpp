/*
 * Files the widget entries in a map keyed by item name and forwards inventory counts to them.
 * Start resolves the inventory, subscribes to its count changes, then files each entry and gives
 * it its first count; after that OnUpdateValue does one map lookup per change.
 */
#include "game/inventory/InventoryUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void InventoryUIManager::Fields(engine::FieldVisitor& v) {
  v.Field("_inventory", _inventory);
  v.Field("inventoryItemUIs", inventoryItemUIs);
}

void InventoryUIManager::Start() {
  inventory = _inventory.As<IInventory>();
  if (!inventory) {
    engine::Log(name() + ": InventoryUIManager's _inventory is not an inventory; it shows nothing");
    return;
  }
  inventory->ItemValueChangedEvent().Add(this, &InventoryUIManager::OnUpdateValue);
  for (const engine::Ref<InventoryItemUI>& entry : inventoryItemUIs) {
    InventoryItemUI* itemUI = entry.Get();
    if (!itemUI) continue;
    AddItemUI(*itemUI);
    // An entry left out would never follow its count, so it starts as an empty one.
    const IInventoryItem* item = itemUI->InventoryItem();
    auto filed = item ? itemUIs.find(item->ItemName()) : itemUIs.end();
    // Finding the name is not enough, the map must hold this very entry. With two entries for
    // "Salmon" and 3 in the inventory, the first starts at 3 and the second at 0.
    const bool shown = filed != itemUIs.end() && filed->second == itemUI;
    itemUI->OnInit(shown ? inventory->GetItemAmount(item->ItemName()) : 0);
  }
}

void InventoryUIManager::AddItemUI(InventoryItemUI& itemUI) {
  const IInventoryItem* item = itemUI.InventoryItem();
  if (!item) return;  // the entry has said why
  // try_emplace leaves an existing key untouched, so the earlier entry keeps the name.
  if (!itemUIs.try_emplace(item->ItemName(), &itemUI).second)
    engine::Log(name() + ": a second entry for \"" + item->ItemName() + "\" (" + itemUI.name() +
                ") cannot be added; the first one shows it");
}

void InventoryUIManager::OnUpdateValue(const std::string& itemName, int amount) {
  auto found = itemUIs.find(itemName);
  if (found == itemUIs.end()) return;
  if (InventoryItemUI* itemUI = found->second.Get()) itemUI->OnValueUpdated(amount);
}
