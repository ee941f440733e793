// One step of the tutorial: a routine that aims the guiding arrow at something, waits for the
// player to do it and tidies up. A finished step is remembered in the store under the name of
// its object (1 = finished), so it never runs again; a step stopped half-way (the game quit,
// its object deactivated) is not marked and runs again from its beginning next time.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/effects/ArrowRenderer.h"
#include "game/inventory/InventoryFishesAndFoodProvider.h"

class TutorialBase : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& v);

  // Calls `done` (when given) at once if the step is finished; otherwise runs the step and
  // then marks it finished and calls `done`.
  void Play(std::function<void()> done);
  virtual engine::Routine TutorialProcess() = 0;

  bool IsDone() const;
  const std::string& PrefsKey() const { return prefsKey_; }

 protected:
  void Awake() override;
  void SetIsDone(bool done);

  // Points the arrow at `target`, or at `shopDoors` first while the way to it goes through
  // them: with a `shopArea`, while one of the player and the target is inside the restaurant
  // and the other outside; without one, while the player is farther from the target along x
  // than the doors are. Nothing without a target.
  void UpdatePLayerTarget(engine::GameObject* target, engine::GameObject* shopDoors);
  void PointArrow(engine::GameObject* target);
  void ShowArrow();
  void HideArrow();
  static bool IsPlayer(const engine::Collider& other);
  // The item name a fish template is counted under; empty without one.
  static const std::string& FishNameOf(const InventoryFishesAndFoodProvider* provider,
                                       const engine::Template* fish);

  engine::Ref<ArrowRenderer> arrowRenderer;  // editor-set
  // Editor-set, may be empty: the restaurant's floor, its position the middle and its scale the
  // size (x and z), for the steps that lead through the shop's doors.
  engine::Ref<engine::GameObject> shopArea;

 private:
  engine::Routine PlayAndMark(std::function<void()> done);

  std::string prefsKey_;
};
