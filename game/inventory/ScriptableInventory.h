// A data asset through which components outside the player's object reach the scene's backpack.
// A ScriptableInventoryConnector fills ConnectedInventory when its object is created; the event
// accessors hand out the connected inventory's own events, so a handler added here sits on the
// scene inventory and ends with it. Counts and capacity are changed on ConnectedInventory.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "game/inventory/IInventory.h"
#include "game/inventory/Inventory.h"

class ScriptableInventory : public engine::DataAsset, public IInventory {
 public:
  engine::Ref<Inventory> ConnectedInventory;  // none until a connector fills it

  // False and 0 while no live inventory is connected.
  bool HasItem(std::string_view itemName, int& amount) const override;

  // Subscribers come after the connectors (from the start step on). Before a connection these
  // give stand-ins that nothing raises, after one log line.
  ItemValueChanged& ItemValueChangedEvent() override;
  engine::Event<>& CapacityChangedEvent();
  engine::Event<const std::string&>& AddItemToInventoryEvent();
  engine::Event<int>& OnRemoveItemFromInventoyEvent();

 private:
  template <class E>
  E& Unconnected(E& standIn);

  ItemValueChanged itemValueChanged_;
  engine::Event<> capacityChanged_;
  engine::Event<const std::string&> itemAdded_;
  engine::Event<int> itemRemoved_;
  bool reported_ = false;
};
