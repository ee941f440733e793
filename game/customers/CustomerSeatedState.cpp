/*
 * Runs a seated customer as one chain of coroutines: Sit starts JumpAndSit, which moves the body
 * to the chair, calls OnSeated and then awaits GetFoodAsync. A derived state sets eatCount before
 * it calls Sit, and its TakePortion must raise eatenCount, since the loop ends on those two. The
 * claimed plate is kept in targetPlate from frame to frame, and TakePortion has to clear it before
 * another can be claimed.
 */
#include "game/customers/CustomerSeatedState.h"

#include "engine/core/Math.h"
#include "game/core/GameSounds.h"
#include "game/core/Tween.h"
#include "game/customers/CustomerStateManager.h"

using namespace engine;

namespace {

constexpr float kHopArc = 1;

}  // namespace

void CustomerSeatedState::Fields(FieldVisitor& v) {
  CustomerState::Fields(v);
  v.Field("chopsStick", chopsStick);
  v.Field("foodHoldPoint", foodHoldPoint);
  v.Field("foodUI", foodUI);
  v.Field("eatDuration", eatDuration);
  v.Field("eatCountRange", eatCountRange);
  v.Field("rotationCurve", rotationCurve);
}

void CustomerSeatedState::Sit() {
  // The agent is off while the tweens place the body by hand, so the two do not compete for its
  // position.
  if (NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
  StartRoutine(JumpAndSit());
  PlaySoundAt(GameSound::CustomerSit, transform().Position());
}

Routine CustomerSeatedState::Turn(quat from, quat to, float duration) {
  return Tween(
      duration,
      [this, from, to](float t) { Body().SetRotation(Nlerp(from, to, rotationCurve.Evaluate(t))); },
      kBeforeDrawing);
}

Routine CustomerSeatedState::JumpAndSit() {
  const vec3 forward = Body().Forward();
  const quat turnedRound = LookRotation(-forward);
  co_await Turn(LookRotation(forward), turnedRound, kTurnAroundTime);
  SetBool("IsSetting", true);
  const RailChiar* chair = Manager().selectedChair.Get();
  if (chair && chair->sitPoint) {
    const vec3 start = Body().Position();
    const vec3 seat = chair->sitPoint->transform().Position();
    // A quadratic curve rises half as high as its control point: raised by 1 over the midpoint, it
    // lifts the hop 0.5 above the straight line.
    const vec3 control = (start + seat) * 0.5f + kUp * kHopArc;
    co_await Tween(
        kHopTime,
        [&](float t) {
          Body().SetPositionAndRotation(QuadraticBezier(start, control, seat, t), turnedRound);
        },
        kBeforeDrawing);
  }
  // Asked for again because the chair may have gone during the hop; without one the customer keeps
  // its facing.
  chair = Manager().selectedChair.Get();
  const vec3 facing = chair ? chair->transform().Forward() : Body().Forward();
  co_await Turn(LookRotation(Body().Forward()), LookRotation(facing), kFaceRailTime);
  rail = Manager().rail;
  OnSeated();
  co_await GetFoodAsync();
}

Routine CustomerSeatedState::GetFoodAsync() {
  for (;;) {
    if (eatenCount >= eatCount) {
      SetBool("IsSetting", false);
      // The agent is on again before the change, so the next state can send the customer somewhere
      // at once.
      if (NavMeshAgent* agent = Agent()) agent->SetEnabled(true);
      GoToNextState();
      co_return;
    }
    const vec3 here = Body().Position();
    if (!targetPlate && rail) rail->GetFilledPlate(here, targetPlate);
    if (targetPlate && glm::distance(targetPlate->transform().Position(), here) <= PlateReach())
      co_await TakePortion(targetPlate->GetFood());
    co_await NextFrame();
  }
}

Routine CustomerSeatedState::MoveToTable(Ref<StackData> dish) {
  if (!dish) co_return;
  // Taken off its parent first, so that a moving plate no longer carries the dish along.
  dish->transform().SetParent(nullptr);
  const RailChiar* chair = Manager().selectedChair.Get();
  const vec3 start = dish->transform().Position();
  // Without an eat point the dish ends where it starts, and the tween only passes the time.
  const vec3 table = chair && chair->eatPoint ? chair->eatPoint->transform().Position() : start;
  co_await Tween(
      kToTableTime,
      [&](float t) {
        if (dish) dish->transform().SetPosition(glm::mix(start, table, t));
      },
      kBeforeDrawing);
}

void CustomerSeatedState::SetEating(bool eating) {
  SetBool("IsEating", eating);
  if (eating) PlaySoundAt(GameSound::Eat, transform().Position());
  if (chopsStick) chopsStick->SetActive(eating);
}
