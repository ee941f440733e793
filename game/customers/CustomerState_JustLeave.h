// A customer that leaves without paying (a tipping one): it walks out, and at the exit frees
// the chair it kept and is removed.
#pragma once

#include "game/customers/CustomerState.h"

class CustomerState_JustLeave : public CustomerState {
 protected:
  void OnEnter() override;
  void OnUpdate() override;
};
