// An entry of an inventory's widget list: it names the item it shows and is told that item's
// count, once when the list starts (OnInit) and after every change (OnValueUpdated).
#pragma once

#include "engine/core/Component.h"
#include "game/inventory/IInventoryItem.h"

class InventoryItemUI : public engine::Component {
 public:
  // The item this entry shows; none, after a log line saying why, when it is set up to show none.
  virtual const IInventoryItem* InventoryItem() = 0;
  virtual void OnValueUpdated(int itemValue) = 0;
  virtual void OnInit(int itemValue) = 0;
};
