// A paying customer at its seat: shows the bubble with its chef's dish and the portions it
// wants, eats them one by one from passing plates (each dish's price goes on the bill) and may
// carry the last one away in its hand (Pickrate %, drawn 40..49 on sitting down). Leaving the
// state frees the chair and pops the bubble down.
#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/customers/CustomerSeatedState.h"

class CustomerState_EatFood : public CustomerSeatedState {
 public:
  int Pickrate = 0;  // chance in percent of carrying the last dish away

  void Fields(engine::FieldVisitor& v);

  // Flies the dish into the customer's hand, whatever the state (a restored customer's dish).
  void PickFood(engine::Transform& food);

  static constexpr float kPlateReach = 3;
  static constexpr float kPickUpTime = 0.25f;

 protected:
  void OnEnter() override;
  void OnExit() override;
  void OnSeated() override;
  float PlateReach() const override { return kPlateReach; }
  engine::Routine TakePortion(engine::Ref<StackData> dish) override;

 private:
  engine::Routine EatFoodAsync(engine::Ref<StackData> dish);
  engine::Routine PickTheFood(engine::Ref<engine::GameObject> food);
};
