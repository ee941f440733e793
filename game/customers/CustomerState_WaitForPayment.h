// A customer standing in the cashier queue: it waits until the cashier signals that the player
// is at the till, then goes on (to pay). Restored customers start here.
#pragma once

#include "game/customers/CustomerState.h"

class CustomerState_WaitForPayment : public CustomerState {
 public:
  void OnDoPayment();

 protected:
  void OnEnter() override;
  void OnExit() override;
};
