/*
 * Turns contacts in the zone into the static payment event. It listens from Start to OnDestroy,
 * and both entering and staying lead to the same handler, which looks the queue up afresh each
 * time.
 */
#include "game/customers/CashierManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Tags.h"
#include "game/customers/CashierWaitingQueue.h"

void CashierManager::Start() {
  if (!trigger) {
    engine::Log(name() + ": CashierManager has no trigger; no customer is ever paid for");
    return;
  }
  trigger->OnEnterTriggerEvent.Add(this, &CashierManager::OnPlayerInZone);
  trigger->OnStayTriggerEvent.Add(this, &CashierManager::OnPlayerInZone);
}

void CashierManager::OnDestroy() {
  if (trigger) {
    // Mirrors Start, so the trigger holds no handler of a destroyed component.
    trigger->OnEnterTriggerEvent.Remove(this, &CashierManager::OnPlayerInZone);
    trigger->OnStayTriggerEvent.Remove(this, &CashierManager::OnPlayerInZone);
  }
  if (Instance == this) Instance = nullptr;
}

void CashierManager::OnPlayerInZone(engine::Collider& other) {
  const CashierWaitingQueue* queue = CashierWaitingQueue::Instance;
  if (other.gameObject().CompareTag(Tags::Player) && queue && queue->WaitingCount() >= 1)
    OnStartPaymentEvent.Raise();
}
