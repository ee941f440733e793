// The foot of a pile of items (fish waiting at a station, dishes on a plate): the items stand
// one on another, each on the `stackPosition` anchor of the one below, bottom item first. The
// pile is only what the player sees; the counts that matter are kept by its owner.
//
// `outLineImage` marks the empty pile; `pointerArrow` invites more while the pile has room: an
// add shows or hides it, a removal leaves it as it is.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/inventory/StackData.h"

class StackPivot : public engine::Component {
 public:
  engine::Event<> ItemAddedEvent;    // after the item joined the pile
  engine::Event<> ItemRemovedEvent;  // after the item left it

  // Editor-set.
  int stackCount = 0;  // the pile's capacity (collectors' upgrades rewrite it)
  engine::Ref<engine::GameObject> outLineImage;
  engine::Ref<engine::GameObject> pointerArrow;

  void Fields(engine::FieldVisitor& v);

  int ItemCount() const { return static_cast<int>(stackedItems_.size()); }
  bool HasAnyItem() const { return !stackedItems_.empty(); }
  int StackCount() const { return stackCount; }
  void SetStackCount(int count) { stackCount = count; }
  // `remainedSpace`: capacity left, below zero when over-full.
  bool HasSpace(int& remainedSpace) const;
  // The pile, bottom first.
  const std::vector<engine::Ref<StackData>>& stackedItems() const { return stackedItems_; }

  // Puts the item on top with a collect flight; the capacity is the caller's to test.
  void AddItem(StackData& item, engine::quat rotation, float duration, float hightCoef);
  // Takes the item out; those above it slide down in a quick ripple from the bottom up. The
  // item itself is left where it is, for the caller to take over. Nothing for an item not here.
  void RemoveItem(StackData& item);
  // Takes the item at `itemIndex` (0: the bottom) out and gives it; none outside the pile.
  StackData* GetStackItem(int itemIndex);
  void SetArrow(bool setActive);

  // The turn a fish or dish gets as it drops onto a pile: roughly along the pile's direction
  // (-15..14 degrees) or against it (-199..-155), even odds, drawn from the game's generator.
  static engine::quat RandomPileYaw();

  // Between two items sliding down, per item: 0.075 x 0.075 s.
  static constexpr float kRippleDelay = 0.075f * 0.075f;

 private:
  // The slot for the item at `index`: the pivot for the bottom, else the anchor below it.
  engine::vec3 SlotFor(size_t index) const;
  void ShowOutline();

  std::vector<engine::Ref<StackData>> stackedItems_;
};
