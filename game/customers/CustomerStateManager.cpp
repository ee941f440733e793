/*
 * Hands the customer's editor-set references to the field visitor after the state machine's own;
 * the run-time record is not among them.
 */
#include "game/customers/CustomerStateManager.h"

#include "game/customers/CustomerState_EatFood.h"
#include "game/customers/CustomerState_WaitForPayment.h"

void CustomerStateManager::Fields(engine::FieldVisitor& v) {
  StateMachine::Fields(v);
  v.Field("customerState_WaitForPayment", customerState_WaitForPayment);
  v.Field("customerState_EatFood", customerState_EatFood);
  v.Field("agent", agent);
  v.Field("anim", anim);
}
