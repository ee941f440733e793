/*
 * Keeps the per-name counts and their running total in step: Add and Remove change both before
 * raising an event, so handlers that read the inventory back see matching numbers. Lookups go
 * through Find, a linear search in order of first adding.
 */
#include "game/inventory/Inventory.h"

#include <algorithm>
#include <climits>
#include <cstdint>

void Inventory::Add(std::string_view itemName, int amount) {
  Entry* entry = Find(itemName);
  if (!entry) entry = &items_.emplace_back(std::string(itemName), 0);
  entry->second += amount;
  itemsCount_ += amount;
  itemAdded_.Raise(entry->first);
  // The count is read again here, so a change made by an itemAdded_ handler is included.
  itemValueChanged_.Raise(entry->first, entry->second);
}

void Inventory::Remove(std::string_view itemName, int amount) {
  Entry* entry = Find(itemName);
  if (!entry || entry->second < amount) return;
  entry->second -= amount;
  itemsCount_ -= amount;
  itemValueChanged_.Raise(entry->first, entry->second);
  itemRemoved_.Raise(amount);
}

bool Inventory::HasItem(std::string_view itemName, int& amount) const {
  const Entry* entry = Find(itemName);
  amount = entry && entry->second != 0 ? entry->second : 0;
  return amount != 0;
}

int Inventory::CurrentCapacity() const {
  // With a start of 2147483647 and an extra of 1, the 64-bit sum is 2147483648 and is clamped to
  // 2147483647.
  const int64_t sum = int64_t{startCapacity} + extraCapacity_ + TemporaryCapacity;
  return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

void Inventory::AddExtraCapacity(int amount) { SetExtraCapacity(extraCapacity_ + amount); }

void Inventory::SetExtraCapacity(int value) {
  extraCapacity_ = value;
  capacityChanged_.Raise();
}

void Inventory::SetTemporaryCapacity(int value) {
  TemporaryCapacity = value;
  capacityChanged_.Raise();
}

const Inventory::Entry* Inventory::Find(std::string_view itemName) const {
  auto found = std::ranges::find(items_, itemName, &Entry::first);
  return found == items_.end() ? nullptr : &*found;
}

Inventory::Entry* Inventory::Find(std::string_view itemName) {
  // Casting const away is allowed because this overload runs only on a non-const inventory.
  return const_cast<Entry*>(std::as_const(*this).Find(itemName));
}
