/*
 * Detaches the customer and sends it to the manager's exit, then polls for arrival. The chair is
 * released only there, so it stays taken during the walk out.
 */
#include "game/customers/CustomerState_JustLeave.h"

#include "engine/core/World.h"
#include "game/customers/CustomerStateManager.h"

using namespace engine;

void CustomerState_JustLeave::OnEnter() {
  Body().SetParent(nullptr);
  SetBool("IsWalking", true);
  if (NavMeshAgent* agent = Agent(); agent && Manager().exittransform)
    agent->SetDestination(Manager().exittransform->transform().Position());
}

void CustomerState_JustLeave::OnUpdate() {
  if (!Reached()) return;
  CustomerStateManager& customer = Manager();
  if (RailChiar* chair = customer.selectedChair.Get()) chair->isFull = false;
  // Raised before Destroy, so listeners still receive a live customer.
  customer.OnCustomerGettingRemoveEvent.Raise(customer);
  SetBool("IsWalking", false);
  Destroy(Body().gameObject());
}
