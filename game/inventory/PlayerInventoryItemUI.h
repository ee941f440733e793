// The HUD entry of one kind of fish: hidden while the backpack holds none, it pops up ("PopUp")
// when the first one arrives, shows the count, and pops down ("PopDown") when the last one leaves;
// the end of that clip calls OnPopdownAnimationEnd, which hides it.
//
// `item` is the fish's template; the entry shows the item that the template's root stands for
// (its IInventoryItem), read once, from a copy that never runs.
#pragma once

#include <optional>
#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIText.h"
#include "game/inventory/InventoryItemUI.h"

class PlayerInventoryItemUI : public InventoryItemUI {
 public:
  const engine::Template* item = nullptr;  // editor-set: a template whose root is an IInventoryItem
  engine::Ref<engine::UIText> txtAmount;   // editor-set
  engine::Ref<engine::AnimationPlayer> anim;  // editor-set: clips "PopUp" and "PopDown"

  void Fields(engine::FieldVisitor& v);

  const IInventoryItem* InventoryItem() override;
  void OnInit(int itemValue) override;
  void OnValueUpdated(int itemValue) override;

  // Bound to the end of "PopDown". The entry stays when a fish came back in the meantime.
  void OnPopdownAnimationEnd();
  // Both only write the number; nothing in the game calls them.
  void UpdateValueUpdate(int count);
  void UpdateItemValue(float value);

 private:
  // The item as the inventory counts it: the name that the template's root gives.
  struct CountedItem final : IInventoryItem {
    std::string name;
    const std::string& ItemName() const override { return name; }
  };

  void ShowValue(int value);
  void SetAmountText(const std::string& text);
  bool Play(const char* clip);

  std::optional<CountedItem> counted_;  // read on first use; empty when `item` gives none
  bool resolved_ = false;
  int lastValue = 0;
};
