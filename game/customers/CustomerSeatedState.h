// What the two eating states share: taking the seat (turn round, hop onto the chair, turn to
// the rail) and the portion loop, which claims the nearest filled plate of the rail, waits
// until the rail brings it within reach, takes its dish and has the state eat it, until all
// portions are had; then the customer stands up and goes on to its next state.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "game/catching/Vector2Int.h"
#include "game/customers/CustomerFoodUI.h"
#include "game/customers/CustomerState.h"
#include "game/inventory/StackData.h"
#include "game/kitchen/Plate.h"
#include "game/kitchen/RailManager.h"

class CustomerSeatedState : public CustomerState {
 public:
  // Editor-set.
  engine::Ref<engine::GameObject> chopsStick;     // the customer's own, shown while it eats
  engine::Ref<engine::GameObject> foodHoldPoint;  // the hand, where a carried dish sits
  engine::Ref<CustomerFoodUI> foodUI;             // the bubble
  float eatDuration = 2;                          // seconds a portion
  Vector2Int eatCountRange{1, 4};                 // portions: x inclusive to y exclusive
  engine::Curve rotationCurve = engine::Curve::EaseInOut(0, 0, 1, 1);  // shapes the turns

  // Run-time state.
  int eatenCount = 0;
  int eatCount = 0;
  engine::Ref<RailManager> rail;
  engine::Ref<Plate> targetPlate;

  void Fields(engine::FieldVisitor& v);

  static constexpr float kTurnAroundTime = 0.45f;
  static constexpr float kHopTime = 0.3f;
  static constexpr float kFaceRailTime = 0.55f;
  static constexpr float kToTableTime = 0.25f;  // a dish from its plate to the eat point

 protected:
  // Takes the seat, then calls OnSeated and runs the portion loop.
  void Sit();
  virtual void OnSeated() = 0;
  // How near a claimed plate must come before its dish is taken.
  virtual float PlateReach() const = 0;
  // Eats (or carries away) the dish just taken from `targetPlate` (none when the plate held
  // nothing), gives the plate back and counts the portion.
  virtual engine::Routine TakePortion(engine::Ref<StackData> dish) = 0;

  // The dish from where it is to the chair's eat point, 0.25 s in a straight line.
  engine::Routine MoveToTable(engine::Ref<StackData> dish);
  // Shows or hides the customer's own chopsticks and sets "IsEating".
  void SetEating(bool eating);

 private:
  engine::Routine JumpAndSit();
  engine::Routine Turn(engine::quat from, engine::quat to, float duration);
  engine::Routine GetFoodAsync();
};
