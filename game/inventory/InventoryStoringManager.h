// Keeps its object's Inventory in the preferences store across runs: the counts under
// `inventoryPrefsKey`, as one compact JSON object of item name to count in the inventory's
// order ({"Salmon":2,"Tuna":0}), and the bought capacity under `capacityPrefsKey`.
//
// Its creation step restores them: the stored capacity is added to ExtraCapacity (one
// CapacityChangedEvent), then every stored entry is added in stored order, zeros included. From
// then on every change of the counts or of the capacity writes both keys at once, within the
// frame of the change, so a crash or a killed app keeps every finished catch and delivery and
// never finds a fish both in the backpack and at a station. Destruction writes them once more.
// Stored items that cannot be read are reported in the log and not restored; their text is kept
// under `inventoryPrefsKey` + ".unreadable" before the next write replaces it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class Inventory;

class InventoryStoringManager : public engine::Component {
 public:
  std::string inventoryPrefsKey;  // editor-set
  std::string capacityPrefsKey;   // editor-set

  void Fields(engine::FieldVisitor& v);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadValue();
  void SaveValue();
  void OnItemValueChanged(const std::string& itemName, int newAmount);

  engine::Ref<Inventory> _inventory;
};
