// A paying customer that has eaten joins the cashier queue and walks to the place it is given
// (following the queue when those ahead leave); there it hands over to its next state.
#pragma once

#include "engine/core/Math.h"
#include "game/customers/CustomerState.h"

class CustomerState_GoToCashier : public CustomerState {
 public:
  engine::vec3 waitingPosition{0};

 protected:
  void OnEnter() override;
  void OnUpdate() override;
};
