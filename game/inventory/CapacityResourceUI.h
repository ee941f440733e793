// The backpack's fill label, "count/capacity" (7/10), rewritten after every change of a count or
// of the capacity of the inventory that the asset reaches.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIText.h"

class ScriptableInventory;

class CapacityResourceUI : public engine::Component {
 public:
  ScriptableInventory* scriptableInventory = nullptr;  // editor-set
  engine::Ref<engine::UIText> txtValue;                // editor-set

  void Fields(engine::FieldVisitor& v);

  // Keeps the text as it is while no inventory is connected.
  void RefreshUI();

 protected:
  void Start() override;

 private:
  void OnChangeInventoryValue(const std::string& itemName, int amount);
  void OnCapacityChanged();
};
