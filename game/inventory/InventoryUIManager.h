// Connects an inventory to its widget entries: when the list starts each entry is told its
// item's count, and from then on every change of a count reaches the entry of that item. Changes
// of items that no entry shows are ignored.
//
// `_inventory` may be any object; only an IInventory (the scene's Inventory component or the
// ScriptableInventory asset that reaches one) is shown, anything else leaves the manager inert
// after one log line. Its handler is bound to the manager, so it ends with it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ObjectRef.h"
#include "engine/data/Reflection.h"
#include "game/inventory/IInventory.h"
#include "game/inventory/InventoryItemUI.h"

class InventoryUIManager : public engine::Component {
 public:
  engine::ObjectRef _inventory;                                // editor-set
  std::vector<engine::Ref<InventoryItemUI>> inventoryItemUIs;  // editor-set

  void Fields(engine::FieldVisitor& v);

 protected:
  void Start() override;
  // Files the entry under its item's name. An entry without an item, or a second one for a name,
  // is left out with a log line, and starts (and stays) empty.
  virtual void AddItemUI(InventoryItemUI& itemUI);
  virtual void OnUpdateValue(const std::string& itemName, int amount);

  std::unordered_map<std::string, engine::Ref<InventoryItemUI>> itemUIs;
  IInventory* inventory = nullptr;  // `_inventory` as an IInventory, from the start step on
};
