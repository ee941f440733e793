// What the inventory widgets read: counts by item name and the event of their changes. An
// Inventory component and the ScriptableInventory asset that reaches one both offer it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

class IInventory {
 public:
  // (item name, its new count), raised after every change of a count.
  using ItemValueChanged = engine::Event<const std::string&, int>;

  virtual ~IInventory() = default;

  virtual ItemValueChanged& ItemValueChangedEvent() = 0;
  // True when the item's count is above 0, which then goes to `amount`; otherwise `amount` is 0.
  virtual bool HasItem(std::string_view itemName, int& amount) const = 0;
  // The count HasItem gives: 0 for an item never added or emptied.
  int GetItemAmount(std::string_view itemName) const {
    int amount;
    HasItem(itemName, amount);
    return amount;
  }
};
