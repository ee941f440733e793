/*
 * Fills in the seated state's hooks for a customer who is billed. OnEnter takes the portion count
 * and eating time from the customer's record, or falls back on the state's own, and TakePortion
 * adds each dish's price to the bill. The last dish may be carried off instead of eaten, in which
 * case it is left in the record's food. OnExit frees the chair and hides the bubble.
 */
#include "game/customers/CustomerState_EatFood.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/Tween.h"
#include "game/customers/CustomerStateManager.h"

using namespace engine;

namespace {

constexpr float kPickUpArc = 3;

// A fresh draw, 1..100.
int PickFoodChange() { return Random::Range(1, 101); }

}  // namespace

void CustomerState_EatFood::Fields(FieldVisitor& v) { CustomerSeatedState::Fields(v); }

void CustomerState_EatFood::OnEnter() {
  CustomerStateManager& customer = Manager();
  if (foodUI && customer.chef) foodUI->SetFoodSprite(customer.chef->GetFoodSrpite());
  if (customer.eatDuration != 0) eatDuration = customer.eatDuration;
  eatCount = customer.eatCount != 0 ? customer.eatCount
                                    : Random::Range(eatCountRange.x, eatCountRange.y);
  // Gives 40 to 49, used as a percentage: at 45, the draws 1 to 45 out of 100 have the last dish
  // carried away.
  Pickrate = Random::Range(40, 50);
  Sit();
}

void CustomerState_EatFood::OnSeated() {
  if (foodUI) foodUI->Show(eatCount);
}

void CustomerState_EatFood::OnExit() {
  if (RailChiar* chair = Manager().selectedChair.Get()) chair->isFull = false;
  if (foodUI) foodUI->Hide();
}

Routine CustomerState_EatFood::TakePortion(Ref<StackData> dish) {
  Ref<Plate> plate = targetPlate;
  // The price is read before the meal, because an eaten dish is destroyed before the bill is
  // raised.
  const Foods* meal = dish ? dish->GetComponent<Foods>() : nullptr;
  const int price = meal ? meal->GetFoodPrise() : 0;
  const bool served = static_cast<bool>(dish);
  if (served) {
    // Counted before eating, since EatFoodAsync knows the last portion by eatenCount having
    // reached eatCount: of three, the third dish arrives there with a count of 3.
    eatenCount += 1;
    co_await EatFoodAsync(dish);
  }
  if (plate) plate->OnEatingDone();
  targetPlate = nullptr;
  if (!served) co_return;  // the plate held nothing
  if (foodUI) foodUI->SetEatValue(eatCount - eatenCount);
  Manager().billAmount += price;
}

Routine CustomerState_EatFood::EatFoodAsync(Ref<StackData> dish) {
  auto meal = [&dish] { return dish ? dish->GetComponent<Foods>() : nullptr; };
  // The draw is made for the last portion only. A carried dish returns early and so skips the
  // destruction below.
  if (eatenCount == eatCount && PickFoodChange() <= Pickrate) {
    Manager().food = meal();
    if (Foods* carried = meal()) carried->SetChopSticksActive(true);
    SetTrigger("IsHolding");
    co_await PickTheFood(&dish->gameObject());
    co_return;
  }
  co_await MoveToTable(dish);
  if (Foods* served = meal()) served->SetChopSticksActive(false);
  SetEating(true);
  co_await Seconds(eatDuration);
  SetEating(false);
  if (Foods* eaten = meal()) eaten->DestoryWithParticle(1);
}

void CustomerState_EatFood::PickFood(Transform& food) {
  StartRoutine(PickTheFood(&food.gameObject()));
}

Routine CustomerState_EatFood::PickTheFood(Ref<GameObject> food) {
  if (!food) co_return;
  food->transform().SetParent(nullptr);
  const vec3 start = food->transform().Position();
  // The hand is read anew at each step, so the dish lands in it even if the animation moves it.
  // Without a hold point the dish rises 1.5, half of kPickUpArc, and comes back down.
  co_await Tween(kPickUpTime, [&](float t) {
    if (!food) return;
    const vec3 hand = foodHoldPoint ? foodHoldPoint->transform().Position() : start;
    const vec3 control = (start + hand) * 0.5f + kUp * kPickUpArc;
    food->transform().SetPosition(QuadraticBezier(start, control, hand, t));
  }, kBeforeDrawing);
  // Attached only after the flight, and from then on it moves with the hand.
  if (food && foodHoldPoint) food->transform().SetParent(&foodHoldPoint->transform());
}
