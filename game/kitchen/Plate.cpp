/*
 * Keeps a plate's model in step with its pile and plays the landing sound of a dish flying in. The
 * pile's added and removed events both lead to OnItemChanged, while arriving_ remembers the one
 * dish whose landing is awaited.
 */
#include "game/kitchen/Plate.h"

#include "game/core/GameSounds.h"

void Plate::Fields(engine::FieldVisitor& v) {
  v.Field("stackPivot", stackPivot);
  v.Field("graphic", graphic);
}

bool Plate::IsEmpty() const {
  int room = 0;
  // True while there is room, which for a pile that holds several is not the same as carrying
  // nothing.
  return stackPivot && stackPivot->HasSpace(room);
}

void Plate::AddItem(StackData& item) {
  if (!stackPivot) return;
  stackPivot->AddItem(item, StackPivot::RandomPileYaw(), kLandingTime, kLandingArc);
  // Drops the handler on an earlier dish still in flight before arriving_ is overwritten;
  // afterwards that dish could no longer be reached to remove it.
  StopListening();
  arriving_ = &item;
  item.OnCollectAnimationEnd.Add(this, &Plate::OnDishLanded);
}

void Plate::OnDishLanded() {
  StopListening();
  PlaySoundAt(GameSound::DishLand, transform().Position());
}

void Plate::StopListening() {
  if (StackData* dish = arriving_.Get())
    dish->OnCollectAnimationEnd.Remove(this, &Plate::OnDishLanded);
  arriving_ = nullptr;
}

StackData* Plate::GetFood() { return stackPivot ? stackPivot->GetStackItem(0) : nullptr; }

void Plate::Start() {
  if (!stackPivot) return;
  stackPivot->ItemAddedEvent.Add(this, &Plate::OnItemChanged);
  stackPivot->ItemRemovedEvent.Add(this, &Plate::OnItemChanged);
  // Its rail may have filled it before this start step (restoring a saved rail).
  OnItemChanged();
}

void Plate::OnDestroy() {
  StopListening();
  if (!stackPivot) return;
  stackPivot->ItemAddedEvent.Remove(this, &Plate::OnItemChanged);
  stackPivot->ItemRemovedEvent.Remove(this, &Plate::OnItemChanged);
}

void Plate::OnItemChanged() {
  if (graphic && stackPivot) graphic->SetActive(stackPivot->HasAnyItem());
}
