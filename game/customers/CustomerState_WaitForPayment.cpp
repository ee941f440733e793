/*
 * Listens to the cashier's static event only between entering and leaving, so a payment signal
 * moves on just the customers in this state.
 */
#include "game/customers/CustomerState_WaitForPayment.h"

#include "game/customers/CashierManager.h"

void CustomerState_WaitForPayment::OnEnter() {
  CashierManager::OnStartPaymentEvent.Add(this, &CustomerState_WaitForPayment::OnDoPayment);
  SetTrigger("IsWaiting");
}

void CustomerState_WaitForPayment::OnDoPayment() { GoToNextState(); }

void CustomerState_WaitForPayment::OnExit() {
  CashierManager::OnStartPaymentEvent.Remove(this, &CustomerState_WaitForPayment::OnDoPayment);
}
