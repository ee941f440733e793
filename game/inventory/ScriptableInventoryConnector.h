// Connects its object's Inventory to a ScriptableInventory asset in its creation step; a later
// connector for the same asset takes the connection over.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

class ScriptableInventory;

class ScriptableInventoryConnector : public engine::Component {
 public:
  ScriptableInventory* scriptableInventory = nullptr;  // editor-set

  void Fields(engine::FieldVisitor& v);

 protected:
  void Awake() override;
};
