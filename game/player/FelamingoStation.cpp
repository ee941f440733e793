/*
 * Turns the zone's enter and exit events into a single timer routine that either fills or drains
 * the boarding time. Both directions share currnetDuration, which ShowTime writes along with the
 * bar, so each starts where the other stopped. A visit while the station is locked starts neither.
 */
#include "game/player/FelamingoStation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/CurrentLevel.h"
#include "game/player/Flamingo_Ridable.h"
#include "game/player/PlayerData.h"
#include "game/progression/LevelLock.h"

using namespace engine;

void FelamingoStation::Fields(FieldVisitor& v) {
  v.Field("ridingTrigger", ridingTrigger);
  v.Field("flemingo", flemingo);
  v.Field("flamingoSitPoint", flamingoSitPoint);
  v.Field("progressBar", progressBar);
  v.Field("flamingo", flamingo);
  v.Field("levelLock", levelLock);
  v.Field("requiedLevel", requiedLevel);
  v.Field("waitduration", waitduration);
}

void FelamingoStation::Start() {
  if (SimpleTrigger* zone = ridingTrigger.Get()) {
    zone->OnEnterTriggerEvent.Add(this, &FelamingoStation::OnZoneEnter);
    zone->OnExitTriggerEvent.Add(this, &FelamingoStation::OnZoneExit);
  } else {
    Log(gameObject().name() + ": FelamingoStation has no ridingTrigger; nobody boards here");
  }
  if (LevelLock* lock = levelLock.Get()) lock->SetUnlockLevel(requiedLevel);
}

bool FelamingoStation::IsLocked() const { return CurrentLevel::Value < requiedLevel; }

void FelamingoStation::OnZoneEnter(Collider&) {
  if (IsLocked()) {
    if (LevelLock* lock = levelLock.Get()) lock->Show();
    return;
  }
  // The running routine stops first, or a fill and a drain would both write currnetDuration.
  StopRoutine(timer_);
  timer_ = StartRoutine(FillAsync());
}

void FelamingoStation::OnZoneExit(Collider&) {
  if (IsLocked()) {
    if (LevelLock* lock = levelLock.Get()) lock->Hide();
    return;
  }
  StopRoutine(timer_);
  timer_ = StartRoutine(DrainAsync());
}

void FelamingoStation::ShowTime(float timer) {
  if (UIImage* bar = progressBar.Get())
    bar->fillAmount = waitduration > 0 ? std::max(timer, 0.f) / waitduration : 0;
  currnetDuration = std::max(timer, 0.f);
}

// One step a frame at the frame's end; the announcement comes in the step after the bar filled.
Routine FelamingoStation::FillAsync() {
  for (float timer = currnetDuration; timer < waitduration; co_await EndOfFrame()) {
    // The clamp makes the last value exactly waitduration, which is what DrainAsync tests for.
    // With 0.5 s kept from an earlier visit and a waitduration of 1.5, one more second fills it.
    timer = std::min(timer + Time::deltaTime(), waitduration);
    ShowTime(timer);
  }
  // Only the picture is emptied: currnetDuration stays full, so the exit that follows can tell a
  // completed boarding from an early leave.
  if (UIImage* bar = progressBar.Get()) bar->fillAmount = 0;
  if (PlayerData* player = PlayerData::instance; player && flamingo)
    player->RidableActiveEvent.Raise(*flamingo);
}

// A completed boarding starts the next visit from nothing; an early leave drains what is left.
Routine FelamingoStation::DrainAsync() {
  if (currnetDuration >= waitduration) {
    currnetDuration = 0;
    co_return;
  }
  for (float timer = currnetDuration; timer > 0; co_await EndOfFrame()) {
    timer -= Time::deltaTime();
    ShowTime(timer);
  }
}
