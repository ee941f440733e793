// Keeps its object's Inventory in the preferences store across runs: the counts under
// `inventoryPrefsKey`, as one compact JSON object of item name to count in the inventory's
// order ({"Salmon":2,"Tuna":0}), and the bought capacity under `capacityPrefsKey`.
//
// Its creation step restores them: the stored capacity is added to ExtraCapacity (one
// CapacityChangedEvent), then every stored entry is added in stored order, zeros included. From
// then on every change of the counts or of the capacity writes both keys at once, within the
// frame of the change, so a crash or a killed app keeps every finished catch and delivery and
// never finds a fish both in the backpack and at a station. Destruction writes them once more.
// A stored value that cannot be restored is reported in one log line and not restored, and is
// kept as it is under its key + ".unreadable" before the next write replaces it: items that are
// not a text of that form, counts below zero, more than kMostItemKinds names, counts adding up
// (in 64 bits) to more than kMostStored, a capacity that is not a whole number, below zero or
// above kMostStored. A backpack above its capacity is restored as it is: a ride's end and a
// collector's crate leave it so.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class Inventory;

class InventoryStoringManager : public engine::Component {
 public:
  // Bounds of a sound save. A player gathers nowhere near a million fish or capacity, and that
  // far from an int's end the game's own additions (a catch, the ride's 4) cannot overflow.
  static constexpr int kMostStored = 1'000'000;
  // The game has a handful of kinds of fish; a save naming more than this is not the game's.
  static constexpr size_t kMostItemKinds = 1'000;

  std::string inventoryPrefsKey;  // editor-set
  std::string capacityPrefsKey;   // editor-set

  void Fields(engine::FieldVisitor& v);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadValue();
  // The stored capacity, or 0 when there is none or it cannot be restored.
  int StoredCapacity();
  void RestoreItems();
  // Keeps the value under `key` aside and says so.
  void SetAside(const std::string& key, std::string_view what, std::string_view why,
                std::string_view restored);
  void SaveValue();
  void OnItemValueChanged(const std::string& itemName, int newAmount);

  engine::Ref<Inventory> _inventory;
};
