/*
 * Turns the customer's bill into money and then sends the customer to the exit. OnEnter starts the
 * payment coroutine and leaves the queue; the coroutine sets donePayment when the last bill is
 * out, and from then on OnUpdate watches for the arrival.
 */
#include "game/customers/CustomerState_DoPaymentThenLeave.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/GameSounds.h"
#include "game/core/MoneyRecource.h"
#include "game/customers/CashierWaitingQueue.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/MoneyStackerManager.h"

using namespace engine;

void CustomerState_DoPaymentThenLeave::Fields(FieldVisitor& v) {
  CustomerState::Fields(v);
  v.Field("dropRate", dropRate);
}

void CustomerState_DoPaymentThenLeave::OnEnter() {
  PlaySoundAt(GameSound::Pay, transform().Position());
  StartRoutine(DoPaymenyAsync());
  if (CashierWaitingQueue* queue = CashierWaitingQueue::Instance)
    queue->LeaveWaitingPosition(Manager());
}

Routine CustomerState_DoPaymentThenLeave::DoPaymenyAsync() {
  // Whole division drops the rest: with bills of 5, an amount of 23 gives 4 bills, worth 20.
  const int bills = Manager().billAmount / kBillValue;
  const Ref<MoneyStackerManager> front = MoneyStackerManager::Instance;
  MoneyStacker* pile = front ? front->moneyStacker.Get() : nullptr;
  if (!pile) {
    Log(gameObject().name() + ": there is no money pile; the bill goes straight to the money");
    MoneyRecource::Value += bills * kBillValue;
  } else {
    pile->CountBills(bills);
    const Seconds pause(dropRate);
    for (int i = 0; i < bills; ++i) {
      // The pile is looked up again for each bill, as it may go during a pause; CountBills has
      // already counted the bills, so only the drop is skipped.
      if (MoneyStacker* still = front ? front->moneyStacker.Get() : nullptr)
        still->DropBill(Body().Position() + kUp);
      co_await pause;
    }
  }
  donePayment = true;
  if (NavMeshAgent* agent = Agent(); agent && Manager().exittransform)
    agent->SetDestination(Manager().exittransform->transform().Position());
  SetBool("IsWalking", true);
}

void CustomerState_DoPaymentThenLeave::OnUpdate() {
  // A customer standing at the till may already count as arrived, so without the flag it could be
  // removed before it has paid.
  if (!donePayment || !Reached()) return;
  CustomerStateManager& customer = Manager();
  customer.OnCustomerGettingRemoveEvent.Raise(customer);
  SetBool("IsWalking", false);
  Destroy(Body().gameObject());
}
