// A customer paying at the till: it leaves the queue (those behind move up), drops its bill as
// money bills of 5 onto the money pile, one every `dropRate` seconds (the first at once; what is
// below 5 is not paid), and walks out. At the exit it is removed.
//
// All of its bills are counted into the pile's stored count as the payment starts, in the same
// frame in which it leaves the saved queue: a quit or crash while they drop loses none (the
// next start rebuilds the pile with them).
#pragma once

#include "engine/core/Routine.h"
#include "game/customers/CustomerState.h"

class CustomerState_DoPaymentThenLeave : public CustomerState {
 public:
  float dropRate = 0.1f;  // editor-set: the pause after each bill
  bool donePayment = false;

  void Fields(engine::FieldVisitor& v);

 protected:
  void OnEnter() override;
  void OnUpdate() override;

 private:
  engine::Routine DoPaymenyAsync();
};
