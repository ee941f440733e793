#include "game/inventory/InventoryStoringManager.h"

#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
  return items.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool FitsInt(const Json& value) {
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= INT_MAX;
  if (!value.is_number_integer()) return false;
  const int64_t n = value.get<int64_t>();
  return n >= INT_MIN && n <= INT_MAX;
}

// The entries of a stored text in their order; none, with the reason in `why`, unless it is a
// JSON object whose every member is a whole number that fits an int.
std::optional<Counts> ReadStoredForm(std::string_view text, std::string& why) {
  Json stored;
  try {
    stored = Json::parse(text);
  } catch (const Json::parse_error& e) {
    why = e.what();
    why.erase(0, why.find(']') + 2);  // drop "[json.exception.parse_error.101] "
    return std::nullopt;
  }
  if (!stored.is_object()) {
    why = std::string("a JSON ") + stored.type_name() + ", not an object";
    return std::nullopt;
  }
  Counts counts;
  for (const auto& [name, count] : stored.items()) {
    if (!FitsInt(count)) {
      why = "\"" + name + "\" is not a whole number of items";
      return std::nullopt;
    }
    counts.emplace_back(name, count.get<int>());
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
  _inventory->CapacityChangedEvent().Add(this, &InventoryStoringManager::SaveValue);
}

void InventoryStoringManager::OnDestroy() {
  if (!_inventory) return;
  SaveValue();
  _inventory->ItemValueChangedEvent().Remove(this, &InventoryStoringManager::OnItemValueChanged);
  _inventory->CapacityChangedEvent().Remove(this, &InventoryStoringManager::SaveValue);
}

void InventoryStoringManager::LoadValue() {
  _inventory->AddExtraCapacity(Prefs::GetInt(capacityPrefsKey, 0));
  if (!Prefs::HasKey(inventoryPrefsKey)) return;
  std::string why;
  const std::string text(Prefs::GetString(inventoryPrefsKey));
  std::optional<Counts> stored = ReadStoredForm(text, why);
  if (!stored) {
    // The next save replaces the text: a copy beside it keeps what a damaged save held.
    const std::string aside = StoreKeys::Unreadable(inventoryPrefsKey);
    Prefs::SetString(aside, text);
    engine::Log(name() + ": the items stored under \"" + inventoryPrefsKey + "\" cannot be read (" +
                why + "); none is restored, and the text is kept under \"" + aside + "\"");
    return;
  }
  for (const auto& [itemName, count] : *stored) _inventory->Add(itemName, count);
}

void InventoryStoringManager::SaveValue() {
  Prefs::SetString(inventoryPrefsKey, StoredForm(*_inventory));
  Prefs::SetInt(capacityPrefsKey, _inventory->ExtraCapacity());
}

void InventoryStoringManager::OnItemValueChanged(const std::string&, int) { SaveValue(); }
