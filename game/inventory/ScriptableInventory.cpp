/*
 * Forwards the inventory interface to whichever Inventory is connected at the moment of the call.
 * The reference is looked up on every call, so nothing is cached when the connection changes.
 * Without a live inventory, the event accessors fall back to the asset's own events through
 * Unconnected.
 */
#include "game/inventory/ScriptableInventory.h"

#include "engine/core/Log.h"

bool ScriptableInventory::HasItem(std::string_view itemName, int& amount) const {
  // Written first, so the caller reads 0 even when no inventory is there to fill it.
  amount = 0;
  const Inventory* connected = ConnectedInventory.Get();
  return connected && connected->HasItem(itemName, amount);
}

IInventory::ItemValueChanged& ScriptableInventory::ItemValueChangedEvent() {
  if (Inventory* connected = ConnectedInventory.Get()) return connected->ItemValueChangedEvent();
  return Unconnected(itemValueChanged_);
}

engine::Event<>& ScriptableInventory::CapacityChangedEvent() {
  if (Inventory* connected = ConnectedInventory.Get()) return connected->CapacityChangedEvent();
  return Unconnected(capacityChanged_);
}

engine::Event<const std::string&>& ScriptableInventory::AddItemToInventoryEvent() {
  if (Inventory* connected = ConnectedInventory.Get()) return connected->AddItemToInventoryEvent();
  return Unconnected(itemAdded_);
}

engine::Event<int>& ScriptableInventory::OnRemoveItemFromInventoyEvent() {
  if (Inventory* connected = ConnectedInventory.Get())
    return connected->OnRemoveItemFromInventoyEvent();
  return Unconnected(itemRemoved_);
}

template <class E>
E& ScriptableInventory::Unconnected(E& standIn) {
  // One flag serves all four accessors, so an asset logs this once, whichever event is asked for
  // first.
  if (!reported_) {
    reported_ = true;
    engine::Log(name() + ": no Inventory is connected; handlers added through it will not run");
  }
  standIn.Clear();  // nothing raises it, so nothing added to it needs to be kept
  return standIn;
}
