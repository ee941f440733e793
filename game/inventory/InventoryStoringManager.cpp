/*
 * Loads an inventory from two preference keys and writes both back after each change. Awake reads
 * first and subscribes afterwards; from then on both events lead to SaveValue, which stores the
 * whole state rather than the difference. Stored items are checked completely before the first is
 * added, so a bad text restores nothing instead of a part. The capacity is judged separately, so
 * either value can be restored when the other is refused.
 */
#include "game/inventory/InventoryStoringManager.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/JsonFile.h"
#include "engine/prefs/Prefs.h"
#include "game/core/StoreKeys.h"
#include "game/inventory/Inventory.h"

using engine::Json;
using engine::Prefs;

namespace {

using Counts = std::vector<std::pair<std::string, int>>;

std::string StoredForm(const Inventory& inventory) {
  Json items = Json::object();
  for (const auto& [name, count] : inventory.InventoryItems()) items[name] = count;
  // The replace handler turns invalid UTF-8 in a name into the replacement character; the default
  // handler would throw and the save would be lost.
  return items.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool FitsInt(const Json& value) {
  // Unsigned values are tested first because the library also reports them as integers:
  // 18446744073709551615 read as int64_t would become -1 and pass the range test. A fraction such
  // as 2.0 is neither kind and is refused.
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= INT_MAX;
  if (!value.is_number_integer()) return false;
  const int64_t n = value.get<int64_t>();
  return n >= INT_MIN && n <= INT_MAX;
}

// The entries of a stored text in their order; none, with the reason in `why`, unless it is a
// JSON object of at most kMostItemKinds members whose every member is a whole number of items and
// whose sum, with the `held` items, is at most kMostStored.
std::optional<Counts> ReadStoredForm(std::string_view text, int held, std::string& why) {
  constexpr int kMostStored = InventoryStoringManager::kMostStored;
  constexpr size_t kMostItemKinds = InventoryStoringManager::kMostItemKinds;
  std::optional<Json> stored = engine::ParseJson(text, why, kMostItemKinds);
  if (!stored) return std::nullopt;
  if (!stored->is_object()) {
    why = std::string("a JSON ") + stored->type_name() + ", not an object";
    return std::nullopt;
  }
  Counts counts;
  // The sum starts from what the inventory already holds, because the restored counts are added on
  // top. With 0 held, 600000 and 400000 pass, while 600000 and 400001 are refused.
  int64_t total = held;
  for (const auto& [name, count] : stored->items()) {
    if (!FitsInt(count)) {
      why = "\"" + name + "\" is not a whole number of items";
      return std::nullopt;
    }
    // FitsInt lets negative numbers through, so they are caught here and get their own reason.
    if (count.get<int>() < 0) {
      why = "\"" + name + "\" counts less than none";
      return std::nullopt;
    }
    counts.emplace_back(name, count.get<int>());
    total += counts.back().second;
  }
  if (total > kMostStored) {
    why = "the counts add up to more than " + std::to_string(kMostStored);
    return std::nullopt;
  }
  return counts;
}

}  // namespace

void InventoryStoringManager::Fields(engine::FieldVisitor& v) {
  v.Field("inventoryPrefsKey", inventoryPrefsKey);
  v.Field("capacityPrefsKey", capacityPrefsKey);
}

void InventoryStoringManager::Awake() {
  _inventory = GetComponent<Inventory>();
  if (!_inventory) {
    engine::Log(name() + ": InventoryStoringManager finds no Inventory on its object");
    return;
  }
  LoadValue();
  // After the load, which must not write back what it is reading.
  _inventory->ItemValueChangedEvent().Add(this, &InventoryStoringManager::OnItemValueChanged);
  // Either event saves both keys, so the stored counts and capacity come from the same moment.
  _inventory->CapacityChangedEvent().Add(this, &InventoryStoringManager::SaveValue);
}

void InventoryStoringManager::OnDestroy() {
  // Without an inventory Awake loaded and subscribed nothing, so there is nothing to write or
  // undo.
  if (!_inventory) return;
  SaveValue();
  _inventory->ItemValueChangedEvent().Remove(this, &InventoryStoringManager::OnItemValueChanged);
  _inventory->CapacityChangedEvent().Remove(this, &InventoryStoringManager::SaveValue);
}

void InventoryStoringManager::LoadValue() {
  // This raises CapacityChangedEvent. Were SaveValue already subscribed, it would store the still
  // unfilled item list before RestoreItems had read the old one.
  _inventory->AddExtraCapacity(StoredCapacity());
  RestoreItems();
}

int InventoryStoringManager::StoredCapacity() {
  const engine::PrefValue* stored = Prefs::Get(capacityPrefsKey);
  if (!stored) return 0;
  // The store keeps typed values, so a number saved as text is refused here and not converted.
  const int* capacity = std::get_if<int>(stored);
  if (!capacity) {
    SetAside(capacityPrefsKey, "capacity", "not a whole number", "it is not restored");
  } else if (*capacity < 0) {
    SetAside(capacityPrefsKey, "capacity", "less than none", "it is not restored");
  } else if (*capacity > kMostStored) {
    SetAside(capacityPrefsKey, "capacity", "more than " + std::to_string(kMostStored),
             "it is not restored");
  } else {
    return *capacity;
  }
  return 0;
}

void InventoryStoringManager::RestoreItems() {
  const engine::PrefValue* stored = Prefs::Get(inventoryPrefsKey);
  if (!stored) return;
  const std::string* text = std::get_if<std::string>(stored);
  // This reason stands when the value is no string; otherwise ReadStoredForm puts its own in
  // place.
  std::string why = "a number, not a text";
  const std::optional<Counts> counts =
      text ? ReadStoredForm(*text, _inventory->ItemsCount(), why) : std::nullopt;
  if (!counts) {
    SetAside(inventoryPrefsKey, "items", why, "none is restored");
    return;
  }
  for (const auto& [itemName, count] : *counts) _inventory->Add(itemName, count);
}

// The next save replaces the stored value: a copy beside it keeps what a damaged save held.
void InventoryStoringManager::SetAside(const std::string& key, std::string_view what,
                                       std::string_view why, std::string_view restored) {
  const std::string aside = StoreKeys::Unreadable(key);
  // Dereferencing is allowed because both callers come here only after Get has found a value under
  // `key`.
  const bool text = std::holds_alternative<std::string>(*Prefs::Get(key));
  Prefs::CopyKey(key, aside);
  engine::Log(name() + ": the " + std::string(what) + " stored under \"" + key +
              "\" cannot be read (" + std::string(why) + "); " + std::string(restored) +
              ", and the " + (text ? "text" : "value") + " is kept under \"" + aside + "\"");
}

void InventoryStoringManager::SaveValue() {
  Prefs::SetString(inventoryPrefsKey, StoredForm(*_inventory));
  Prefs::SetInt(capacityPrefsKey, _inventory->ExtraCapacity());
}

// The name and count are ignored, since SaveValue reads everything from the inventory itself.
void InventoryStoringManager::OnItemValueChanged(const std::string&, int) { SaveValue(); }
