// Bounces the backpack model whenever items are taken out of the backpack (each fish handed to
// a chef station), however many.
#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/inventory/Inventory.h"

class PlayerInventoryManager : public engine::Component {
 public:
  engine::Ref<engine::AnimationPlayer> backpackAnim;  // editor-set: plays "BackPackBounce"
  engine::Ref<Inventory> inventory;                   // editor-set: the backpack

  void Fields(engine::FieldVisitor& v);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnItemsRemoved(int amount);
};
