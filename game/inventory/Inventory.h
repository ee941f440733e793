// Counts items by name against a capacity; the player's backpack is one. It holds names and
// counts only, no objects.
//
// Entries keep the order in which their items were first added and are never removed: an item
// whose count fell to 0 keeps its entry. Add does not test the capacity (callers test HasSpace
// first); Remove refuses, silently, to take more than is held. Every event is raised after the
// change it reports, before the operation returns.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Reflection.h"
#include "game/inventory/IInventory.h"

class Inventory : public engine::Component, public IInventory {
 public:
  using Entry = std::pair<std::string, int>;  // item name, count

  int startCapacity = 0;  // editor-set
  // Capacity granted while something lasts (a flamingo ride); never stored. Setting it here
  // tells no one; SetTemporaryCapacity raises CapacityChangedEvent.
  int TemporaryCapacity = 0;

  void Fields(engine::FieldVisitor& v) { v.Field("startCapacity", startCapacity); }

  // AddItemToInventoryEvent, then ItemValueChangedEvent.
  void Add(std::string_view itemName, int amount);
  // ItemValueChangedEvent, then OnRemoveItemFromInventoyEvent; nothing at all when the item
  // holds less than `amount`.
  void Remove(std::string_view itemName, int amount);
  bool HasItem(std::string_view itemName, int& amount) const override;

  // Each raises CapacityChangedEvent.
  void AddExtraCapacity(int amount);
  void SetExtraCapacity(int value);
  void SetTemporaryCapacity(int value);

  // A deque, so that an entry's name stays where it is while handlers add other items.
  const std::deque<Entry>& InventoryItems() const { return items_; }
  int ItemsCount() const { return itemsCount_; }
  // Bought with upgrades; stored by InventoryStoringManager.
  int ExtraCapacity() const { return extraCapacity_; }
  // Summed in 64 bits and held to an int's range, so that no capacity wraps to below none.
  int CurrentCapacity() const;
  bool HasSpace() const { return itemsCount_ < CurrentCapacity(); }

  ItemValueChanged& ItemValueChangedEvent() override { return itemValueChanged_; }
  engine::Event<>& CapacityChangedEvent() { return capacityChanged_; }
  engine::Event<const std::string&>& AddItemToInventoryEvent() { return itemAdded_; }
  // With the amount removed.
  engine::Event<int>& OnRemoveItemFromInventoyEvent() { return itemRemoved_; }

 private:
  const Entry* Find(std::string_view itemName) const;
  Entry* Find(std::string_view itemName);

  std::deque<Entry> items_;
  int itemsCount_ = 0;
  int extraCapacity_ = 0;
  ItemValueChanged itemValueChanged_;
  engine::Event<> capacityChanged_;
  engine::Event<const std::string&> itemAdded_;
  engine::Event<int> itemRemoved_;
};
