/*
 * Takes a place from the queue singleton on entering, then polls on each update until the customer
 * has arrived and hands over. Without a queue, its own position becomes the destination, so the
 * same path serves both cases.
 */
#include "game/customers/CustomerState_GoToCashier.h"

#include "engine/core/Log.h"
#include "game/customers/CashierWaitingQueue.h"
#include "game/customers/CustomerStateManager.h"

using namespace engine;

void CustomerState_GoToCashier::OnEnter() {
  CashierWaitingQueue* queue = CashierWaitingQueue::Instance;
  if (!queue) {
    Log(gameObject().name() + ": there is no cashier queue to join; the customer waits here");
    waitingPosition = Body().Position();
  } else {
    waitingPosition = queue->GetWaitingPosition(Manager());
  }
  if (NavMeshAgent* agent = Agent()) agent->SetDestination(waitingPosition);
  SetBool("IsWalking", true);
}

void CustomerState_GoToCashier::OnUpdate() {
  if (!Reached()) return;
  SetBool("IsWalking", false);
  GoToNextState();
}
