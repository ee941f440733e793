/*
 * Points the asset at the Inventory found on the connector's own object, during Awake, so that
 * subscribers in the later start step reach the real events.
 */
#include "game/inventory/ScriptableInventoryConnector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/inventory/ScriptableInventory.h"

void ScriptableInventoryConnector::Fields(engine::FieldVisitor& v) {
  v.Field("scriptableInventory", scriptableInventory);
}

void ScriptableInventoryConnector::Awake() {
  if (!scriptableInventory) {
    engine::Log(name() + ": ScriptableInventoryConnector has no scriptableInventory to connect");
    return;
  }
  scriptableInventory->ConnectedInventory = GetComponent<Inventory>();
}
