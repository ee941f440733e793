#include "game/tutorials/Tut_CheckOutCustomers.h"

#include <algorithm>

#include "game/customers/CashierWaitingQueue.h"

using namespace engine;

void Tut_CheckOutCustomers::Fields(FieldVisitor& v) {
  TillStep::Fields(v);
  v.Field("customerSpawner", customerSpawner);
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
  CloseTill();
  while (Queued() < QueueToWaitFor()) co_await EndOfFrame();
  co_await CheckOutAtTill();
}
