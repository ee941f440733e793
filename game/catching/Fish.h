// A fish: the catchable item counted in inventories under its fish name. It can be caught once
// the player's level reaches its required level; display fish (isCatchable false) never can.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/catching/Catchable.h"
#include "game/inventory/IInventoryItem.h"
#include "game/inventory/StackData.h"

class Fish : public Catchable, public IInventoryItem {
 public:
  std::string fishName;              // editor-set: the item name
  std::string fishIcon;              // editor-set: a sprite of the atlas
  int RequiredLevel = 1;             // editor-set
  engine::Ref<StackData> stackData;  // editor-set: the fish as a pile shows it (caught fish)
  bool isCatchable = true;           // false for display fish

  void Fields(engine::FieldVisitor& v);

  const std::string& ItemName() const override { return fishName; }
  // The player's current level is below RequiredLevel.
  bool IsLocked() const;
  bool CanCatched() const override;
};
