// A customer: its state machine and its record, which the states and the cashier read and
// write: the rail and chair it eats at, the chef whose dish it wants, the dish it carries away
// and its bill. The spawner (or the cashier queue's restore) fills the record.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/StateMachine.h"
#include "game/customers/CustomerState.h"
#include "game/inventory/Foods.h"
#include "game/kitchen/Chef.h"
#include "game/kitchen/RailChiar.h"
#include "game/kitchen/RailManager.h"

class CustomerState_EatFood;
class CustomerState_WaitForPayment;

class CustomerStateManager : public StateMachine<CustomerState> {
 public:
  // Raised once, when the customer has reached its exit and is about to be destroyed.
  engine::Event<CustomerStateManager&> OnCustomerGettingRemoveEvent;

  // Editor-set.
  engine::Ref<CustomerState_WaitForPayment> customerState_WaitForPayment;
  engine::Ref<CustomerState_EatFood> customerState_EatFood;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::Animator> anim;

  // The record.
  engine::Ref<RailManager> rail;
  engine::Ref<engine::GameObject> exittransform;  // where the customer walks out
  engine::Ref<RailChiar> selectedChair;
  engine::Ref<Chef> chef;
  engine::Ref<Foods> food;  // the dish carried away, if any
  float eatDuration = 0;    // 0: the eating state's own
  int eatCount = 0;         // 0: the eating state draws it
  int pickRate = 0;         // stored for the tutorial; no state reads it
  int billAmount = 0;

  void Fields(engine::FieldVisitor& v);

  void ChangeState(CustomerState& newState) override { StateMachine::ChangeState(newState); }
};

// A second kind of customer a template can carry; it behaves as any other.
class SpeshialCustomerStateManager : public CustomerStateManager {};
