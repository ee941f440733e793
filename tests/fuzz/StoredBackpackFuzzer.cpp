// The backpack's stored values as a damaged or doctored save holds them. The input's first line
// is the capacity (a whole number is stored as one, "-" stores none, anything else is stored as
// a text), the rest the text under the items key.
//
// The promises: what is restored is sound (no count or capacity below none, the counts adding up
// to ItemsCount and within InventoryStoringManager::kMostStored); a value that is not restored
// is kept, as it was, under its key + ".unreadable"; and what the backpack then saves restores
// to the very same backpack.
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryStoringManager.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace engine;

namespace {

constexpr const char* kItems = "Backpack";
constexpr const char* kCapacity = "BackpackCapacity";
constexpr int kStartCapacity = 10;

struct Restored {
  std::deque<Inventory::Entry> items;
  int extraCapacity;
};

// Restores a backpack from `store` in a world of its own, checks it, and lets it save once more.
Restored Restore(PrefsStore& store) {
  World world;
  world.Lend(store);
  Inventory* backpack;
  {
    World::ConstructionBatch batch(world);
    GameObject& player = world.CreateObject("Player");
    backpack = &player.AddComponent<Inventory>();
    backpack->startCapacity = kStartCapacity;
    auto& storing = player.AddComponent<InventoryStoringManager>();
    storing.inventoryPrefsKey = kItems;
    storing.capacityPrefsKey = kCapacity;
  }
  int64_t sum = 0;
  for (const auto& [name, count] : backpack->InventoryItems()) {
    if (count < 0) fuzz::Broken("a count below none: " + name);
    sum += count;
  }
  if (sum != backpack->ItemsCount()) fuzz::Broken("ItemsCount is not the sum of the counts");
  if (sum > InventoryStoringManager::kMostStored) fuzz::Broken("more items than a save holds");
  const int extra = backpack->ExtraCapacity();
  if (extra < 0 || extra > InventoryStoringManager::kMostStored)
    fuzz::Broken("a capacity out of bounds: " + std::to_string(extra));
  backpack->SetTemporaryCapacity(4);  // the ride's, which must not overflow
  if (backpack->CurrentCapacity() != kStartCapacity + extra + 4)
    fuzz::Broken("the capacity does not add up");
  return {backpack->InventoryItems(), extra};
}

// The value under `key`, if any.
std::optional<PrefValue> Held(const PrefsStore& store, const std::string& key) {
  const PrefValue* value = store.Get(key);
  return value ? std::optional<PrefValue>(*value) : std::nullopt;
}

// A value the manager says it cannot read must be restored as nothing and kept as it was.
void CheckSetAside(const std::vector<std::string>& log, const PrefsStore& store,
                   const std::string& key, const std::optional<PrefValue>& original,
                   bool restoredNothing) {
  bool refused = false;
  for (const std::string& line : log)
    refused |= line.find("\"" + key + "\" cannot be read") != std::string::npos;
  if (!refused) return;
  if (!restoredNothing) fuzz::Broken("a value is both refused and restored: " + key);
  if (Held(store, key + ".unreadable") != original)
    fuzz::Broken("a refused value is not kept aside as it was: " + key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto parts = fuzz::Split(fuzz::Text(data, size), "\n", 2);
  std::string_view capacity = parts[0];
  fuzz::CaughtLog log;
  std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
  int number = 0;
  auto [end, error] = std::from_chars(capacity.data(), capacity.data() + capacity.size(), number);
  if (error == std::errc() && end == capacity.data() + capacity.size())
    store->SetInt(kCapacity, number);
  else if (capacity != "-")
    store->SetString(kCapacity, capacity);
  if (parts.size() > 1) store->SetString(kItems, parts[1]);
  const std::optional<PrefValue> items = Held(*store, kItems);
  const std::optional<PrefValue> extra = Held(*store, kCapacity);

  const Restored first = Restore(*store);
  if (log.lines().size() > 2) fuzz::Broken("more than one line for each value refused");
  CheckSetAside(log.lines(), *store, kItems, items, first.items.empty());
  CheckSetAside(log.lines(), *store, kCapacity, extra, first.extraCapacity == 0);

  const Restored again = Restore(*store);  // from what the first backpack saved
  if (again.items != first.items || again.extraCapacity != first.extraCapacity)
    fuzz::Broken("a saved backpack does not restore as it was");
  return 0;
}
