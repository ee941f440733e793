/*
 * Keeps a list of items, bottom first, and derives each one's place from the item below it. An add
 * uses the former top's anchor; a removal closes the gap by placing the items above again.
 * Capacity is reported by HasSpace and the arrow but not enforced.
 */
#include "game/inventory/StackPivot.h"

#include <algorithm>

#include "engine/core/Random.h"

using namespace engine;

void StackPivot::Fields(FieldVisitor& v) {
  v.Field("stackCount", stackCount);
  v.Field("outLineImage", outLineImage);
  v.Field("pointerArrow", pointerArrow);
}

bool StackPivot::HasSpace(int& remainedSpace) const {
  // With a capacity of 3 and 5 items this gives -2, and the method returns false.
  remainedSpace = stackCount - ItemCount();
  return ItemCount() < stackCount;
}

void StackPivot::AddItem(StackData& item, quat rotation, float duration, float hightCoef) {
  // Joins the list first, so that size - 1 is its own index and SlotFor looks at the item beneath.
  stackedItems_.emplace_back(&item);
  item.transform().SetParent(&transform(), true);
  item.SetStackPosition(SlotFor(stackedItems_.size() - 1), rotation, true, 0, duration, hightCoef);
  ShowOutline();
  SetArrow(ItemCount() < stackCount);
  ItemAddedEvent.Raise();
}

void StackPivot::RemoveItem(StackData& item) {
  const auto found = std::find(stackedItems_.begin(), stackedItems_.end(), &item);
  if (found == stackedItems_.end()) return;
  const size_t removed = static_cast<size_t>(found - stackedItems_.begin());
  stackedItems_.erase(found);
  // Bottom up: each item reads the anchor of one that already stands on its new slot.
  for (size_t i = removed; i < stackedItems_.size(); ++i) {
    StackData* above = stackedItems_[i].Get();
    if (!above) continue;
    // The first item above the gap waits 0.005625 s, the second 0.01125 s.
    const float delay = static_cast<float>(i - removed + 1) * kRippleDelay;
    // With isGettingCollect false only the position and delay count; the rotation, 0.35 and 1
    // belong to the flight.
    above->SetStackPosition(SlotFor(i), quat(1, 0, 0, 0), false, delay, 0.35f, 1);
  }
  ShowOutline();
  ItemRemovedEvent.Raise();
}

StackData* StackPivot::GetStackItem(int itemIndex) {
  if (itemIndex < 0 || itemIndex >= ItemCount()) return nullptr;
  StackData* item = stackedItems_[static_cast<size_t>(itemIndex)].Get();
  if (item) RemoveItem(*item);
  return item;
}

void StackPivot::SetArrow(bool setActive) {
  if (GameObject* arrow = pointerArrow.Get()) arrow->SetActive(setActive);
}

quat StackPivot::RandomPileYaw() {
  // The second bound is excluded, so this draws 0 or 1.
  const int along = Random::Range(0, 2);
  const int degrees = along == 1 ? Random::Range(-15, 15) : Random::Range(-155, -200);
  return Euler(0, static_cast<float>(degrees), 0);
}

vec3 StackPivot::SlotFor(size_t index) const {
  if (index > 0)
    if (const StackData* below = stackedItems_[index - 1].Get())
      if (const GameObject* anchor = below->stackPosition.Get())
        return anchor->transform().Position();
  return transform().Position();
}

void StackPivot::ShowOutline() {
  if (GameObject* outline = outLineImage.Get()) outline->SetActive(!HasAnyItem());
}
