#include "game/tutorials/Tut_CheckOutCustomers.h"

#include <algorithm>

#include "game/customers/CashierWaitingQueue.h"

using namespace engine;

void Tut_CheckOutCustomers::Fields(FieldVisitor& v) {
  TutorialBase::Fields(v);
  v.Field("casherTrigger", casherTrigger);
  v.Field("cashierCollider", cashierCollider);
  v.Field("customerSpawner", customerSpawner);
}

void Tut_CheckOutCustomers::OnEnterTrigger(Collider& other) {
  if (IsPlayer(other)) reached = true;
}

int Tut_CheckOutCustomers::QueueToWaitFor() const {
  int most = kFullQueue;
  // Customers queue only at the till's places.
  if (CashierWaitingQueue* queue = CashierWaitingQueue::Instance)
    most = std::min(most, static_cast<int>(queue->standPointsList.size()));
  // The spawner brings customers while fewer than its crowd are about, or with food up to its
  // total; it never has more about than the larger of the two.
  if (customerSpawner)
    most =
        std::min(most, std::max(customerSpawner->waitingCount, customerSpawner->totalSpawnCount()));
  return std::max(most, 1);
}

Routine Tut_CheckOutCustomers::TutorialProcess() {
  co_await Seconds(kStartDelay);
  if (cashierCollider) cashierCollider->SetEnabled(false);
  while (!CashierWaitingQueue::Instance ||
         CashierWaitingQueue::Instance->WaitingCount() < QueueToWaitFor())
    co_await EndOfFrame();
  if (cashierCollider) cashierCollider->SetEnabled(true);
  if (casherTrigger) {
    casherTrigger->OnEnterTriggerEvent.Add(this, &Tut_CheckOutCustomers::OnEnterTrigger);
    PointArrow(&casherTrigger->gameObject());
  }
  ShowArrow();
  while (!reached ||
         (CashierWaitingQueue::Instance && CashierWaitingQueue::Instance->WaitingCount() > 0))
    co_await EndOfFrame();
  HideArrow();
  if (casherTrigger)
    casherTrigger->OnEnterTriggerEvent.Remove(this, &Tut_CheckOutCustomers::OnEnterTrigger);
}
