/*
 * Waits until the money covers the pad's price, shows the pad, then aims the arrow until
 * UnlockingTarget is active. Money and target are polled each frame, not reported by events.
 * During the last wait the customer spawner follows the money.
 */
#include "game/tutorials/Tut_UnlockChef.h"

#include "game/core/MoneyRecource.h"

using namespace engine;

void Tut_UnlockChef::Fields(FieldVisitor& v) {
  TutorialBase::Fields(v);
  v.Field("unlockerManager", unlockerManager);
  v.Field("unlocker", unlocker);
  v.Field("UnlockingTarget", UnlockingTarget);
  v.Field("spawner", spawner);
  v.Field("actiovationDelay", actiovationDelay);
  v.Field("shopDoors", shopDoors);
  v.Field("hideUnlocker", hideUnlocker);
}

void Tut_UnlockChef::Start() {
  if (unlockerManager) unlockerManager->hideUnlocker = hideUnlocker;
}

// Without an unlocker the price counts as covered, so the first wait does not block.
bool Tut_UnlockChef::MoneyCoversThePad() const {
  return !unlocker || MoneyRecource::Value >= unlocker->unlockPrise();
}

bool Tut_UnlockChef::Bought() const { return UnlockingTarget && UnlockingTarget->activeSelf(); }

Routine Tut_UnlockChef::TutorialProcess() {
  if (unlocker) unlocker->gameObject().SetActive(!hideUnlocker);
  // The spawner runs while the money falls short, so the player can earn it.
  while (!MoneyCoversThePad() && !Bought()) co_await EndOfFrame();
  if (unlocker) unlocker->gameObject().SetActive(true);
  HideArrow();  // aimed while still hidden
  PointArrow(UnlockingTarget.Get());
  co_await Seconds(static_cast<float>(actiovationDelay));
  ShowArrow();
  co_await Seconds(kArrowWait);
  while (!Bought()) {
    // At a price of 200, money of 150 lets customers come and 200 holds them back.
    if (spawner) MoneyCoversThePad() ? spawner->Pause() : spawner->Resuame();
    UpdatePLayerTarget(UnlockingTarget.Get(), shopDoors.Get());
    co_await EndOfFrame();
  }
  HideArrow();
  // The last pass may have left the spawner paused.
  if (spawner) spawner->Resuame();
}
