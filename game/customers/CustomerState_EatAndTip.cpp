/*
 * Fills in the seated state's hooks for a customer who leaves tips instead of running up a bill.
 * OnEnter draws the number of portions and sits down; the shared loop then calls TakePortion,
 * which has the dish eaten, gives the plate back and counts the portion. The tip flies in a
 * routine of its own, so the loop can look for the next plate meanwhile.
 */
#include "game/customers/CustomerState_EatAndTip.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "game/core/Tween.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/Tip.h"

using namespace engine;

namespace {

constexpr float kLowestThrow = 3;

}  // namespace

void CustomerState_EatAndTip::Fields(FieldVisitor& v) {
  CustomerSeatedState::Fields(v);
  v.Field("tipPrefab", tipPrefab);
}

void CustomerState_EatAndTip::OnEnter() {
  eatCount = Random::Range(eatCountRange.x, eatCountRange.y);
  Sit();
}

void CustomerState_EatAndTip::OnSeated() { eatenCount = 0; }

Routine CustomerState_EatAndTip::TakePortion(Ref<StackData> dish) {
  Ref<Plate> plate = targetPlate;
  // Noted before the meal, because the dish is disposed of at its end and the reference can no
  // longer tell.
  const bool served = static_cast<bool>(dish);
  if (served) co_await EatFoodAsync(dish);
  if (plate) plate->OnEatingDone();
  targetPlate = nullptr;
  if (!served) co_return;  // the plate held nothing
  eatenCount += 1;
  StartRoutine(DropTipAsync());
  if (foodUI) foodUI->SetEatValue(eatCount - eatenCount);
}

Routine CustomerState_EatAndTip::EatFoodAsync(Ref<StackData> dish) {
  // Looks the component up afresh at each use, since the dish may vanish during a wait.
  auto meal = [&dish] { return dish ? dish->GetComponent<Foods>() : nullptr; };
  co_await MoveToTable(dish);
  if (Foods* served = meal()) served->SetChopSticksActive(false);
  if (dish) dish->transform().SetParent(&Body());
  SetEating(true);
  co_await Seconds(eatDuration);
  if (dish) dish->transform().SetParent(nullptr);
  SetEating(false);
  if (Foods* eaten = meal()) eaten->DestoryWithParticle(1);
}

Routine CustomerState_EatAndTip::DropTipAsync() {
  if (!tipPrefab) {
    Log(gameObject().name() + ": CustomerState_EatAndTip has no tipPrefab; no tip is left");
    co_return;
  }
  const vec3 start = Body().Position();
  Ref<GameObject> tip = &Instantiate(*tipPrefab, start, quat(1, 0, 0, 0));
  vec3 target = start;
  if (const GameObject* area = rail ? rail->tipArea.Get() : nullptr) {
    // The area's scale serves as its size: a scale of 4 along x gives offsets from -2 to 2 around
    // its centre.
    const vec3 size = area->transform().LocalScale();
    const float x = Random::Range(-0.5f, 0.5f) * size.x;
    const float z = Random::Range(-0.5f, 0.5f) * size.z;
    target = area->transform().Position() + vec3(x, 0, z);
  }
  // The curve peaks at half the lift given here: 1.5 for a throw of up to 3 units, 2 for one of 4.
  // With no tip area the tip goes straight up and comes down where it started.
  const vec3 control =
      (start + target) * 0.5f + kUp * glm::max(glm::distance(start, target), kLowestThrow);
  const Tip* pickUp = tip->GetComponent<Tip>();
  co_await Tween(kTipFlightTime, [&](float t) {
    // The tip is tested first because pickUp points into it. Once picked, it is no longer moved
    // from here.
    if (!tip || (pickUp && pickUp->IsPicked())) return;  // picked up in the air
    tip->transform().SetPosition(QuadraticBezier(start, control, target, t));
  }, kBeforeDrawing);
}
