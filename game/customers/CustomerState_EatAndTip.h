// A tipping customer at its seat: eats its portions from passing plates like a paying one (it
// takes a plate from further away, up to 10 units, and shows no bubble), bills nothing, and
// throws a tip onto the rail's tip area after every portion. It keeps its chair when it stands
// up: the leaving state frees it at the exit.
#pragma once

#include "engine/core/Routine.h"
#include "game/customers/CustomerSeatedState.h"

class CustomerState_EatAndTip : public CustomerSeatedState {
 public:
  const engine::Template* tipPrefab = nullptr;  // editor-set

  void Fields(engine::FieldVisitor& v);

  static constexpr float kPlateReach = 10;
  static constexpr float kTipFlightTime = 1;

 protected:
  void OnEnter() override;
  void OnSeated() override;
  float PlateReach() const override { return kPlateReach; }
  engine::Routine TakePortion(engine::Ref<StackData> dish) override;

 private:
  engine::Routine EatFoodAsync(engine::Ref<StackData> dish);
  engine::Routine DropTipAsync();
};
