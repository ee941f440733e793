/*
 * Points the arrow at a trigger and polls collected, which the trigger's enter event sets, once a
 * frame.
 */
#include "game/tutorials/Tut_CollectMoney.h"

using namespace engine;

void Tut_CollectMoney::Fields(FieldVisitor& v) {
  TutorialBase::Fields(v);
  v.Field("moneyCollectorTrigger", moneyCollectorTrigger);
}

Routine Tut_CollectMoney::TutorialProcess() {
  if (!moneyCollectorTrigger) co_return;
  // Subscribed before the delay, so an entry during it already counts and the wait below ends at
  // once.
  moneyCollectorTrigger->OnEnterTriggerEvent.Add(this, &Tut_CollectMoney::OnEnterTrigger);
  co_await Seconds(kStartDelay);
  PointArrow(&moneyCollectorTrigger->gameObject());
  ShowArrow();
  while (!collected) co_await EndOfFrame();
  HideArrow();
  if (moneyCollectorTrigger)
    moneyCollectorTrigger->OnEnterTriggerEvent.Remove(this, &Tut_CollectMoney::OnEnterTrigger);
}
