// A plate of a serving rail: one pile of dishes, and a model seen only while it carries food,
// so an empty plate is invisible on the rail. The rail keeps which of its lists it is in.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/inventory/StackData.h"
#include "game/inventory/StackPivot.h"

class Plate : public engine::Component {
 public:
  // Raised when the customer who took this plate's dish has eaten it.
  engine::Event<Plate&> EmptyEvent;

  // Editor-set.
  engine::Ref<StackPivot> stackPivot;
  engine::Ref<engine::GameObject> graphic;

  void Fields(engine::FieldVisitor& v);

  // The pile has room.
  bool IsEmpty() const;
  // The dish flies onto the plate (0.15 s, a low arc) with a random pile yaw, and is heard
  // landing.
  void AddItem(StackData& item);
  // Takes the bottom dish off the plate; none when there is none.
  StackData* GetFood();
  void OnEatingDone() { EmptyEvent.Raise(*this); }

  static constexpr float kLandingTime = 0.15f;
  static constexpr float kLandingArc = 0.5f;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnItemChanged();
  void OnDishLanded();
  void StopListening();

  engine::Ref<StackData> arriving_;  // the dish in flight onto the plate
};
