/*
 * Subscribes to the count and capacity events through the inventory asset, and has both handlers
 * rebuild the whole label from the inventory's current totals.
 */
#include "game/inventory/CapacityResourceUI.h"

#include <string>

#include "engine/core/Log.h"
#include "game/inventory/ScriptableInventory.h"

void CapacityResourceUI::Fields(engine::FieldVisitor& v) {
  v.Field("scriptableInventory", scriptableInventory);
  v.Field("txtValue", txtValue);
}

void CapacityResourceUI::Start() {
  if (!scriptableInventory) {
    engine::Log(name() + ": CapacityResourceUI has no scriptableInventory; it shows nothing");
    return;
  }
  // Bound to this component, so they end with it.
  scriptableInventory->ItemValueChangedEvent().Add(this,
                                                   &CapacityResourceUI::OnChangeInventoryValue);
  scriptableInventory->CapacityChangedEvent().Add(this, &CapacityResourceUI::OnCapacityChanged);
  // The events report changes only, so the first text has to be written here.
  RefreshUI();
}

void CapacityResourceUI::RefreshUI() {
  // Looked up afresh at each refresh, so the label follows whichever inventory the asset is
  // connected to at that moment.
  const Inventory* inventory =
      scriptableInventory ? scriptableInventory->ConnectedInventory.Get() : nullptr;
  engine::UIText* label = txtValue.Get();
  if (!inventory || !label) return;
  label->text =
      std::to_string(inventory->ItemsCount()) + "/" + std::to_string(inventory->CurrentCapacity());
}

// The arguments describe one item while the label shows the total. The inventory updates that
// total before it raises the event.
void CapacityResourceUI::OnChangeInventoryValue(const std::string&, int) { RefreshUI(); }

void CapacityResourceUI::OnCapacityChanged() { RefreshUI(); }
