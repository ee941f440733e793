/*
 * Takes a catchable from chased to being caught to caught, raising an event at each change. Being
 * caught is final here: nothing sets isCatched_ back, and new chasers and catchers are then
 * refused.
 */
#include "game/catching/Catchable.h"

#include "game/core/Tween.h"

using namespace engine;

void Catchable::Fields(FieldVisitor& v) { v.Field("catchDuration", catchDuration); }

ICatcher* Catchable::MainChaser() const {
  if (ICatcher* main = MainCatcher()) return main;
  for (const Ref<ICatcher>& chaser : allChasers_)
    if (ICatcher* live = chaser.Get()) return live;
  return nullptr;
}

void Catchable::OnStartChasing(ICatcher& catcher) {
  if (isCatched_) return;
  allChasers_.emplace_back(&catcher);
  if (allChasers_.size() == 1) ChasingStartEvent.Raise();
}

void Catchable::OnStopChasing(ICatcher& catcher) {
  auto it = std::ranges::find_if(allChasers_,
                                 [&](const Ref<ICatcher>& c) { return c.Get() == &catcher; });
  if (it != allChasers_.end()) allChasers_.erase(it);
  if (allChasers_.empty()) ChasingEndEvent.Raise();
}

bool Catchable::OnStartCatching(ICatcher& catcher) {
  if (isCatched_ || mainCatcher_ || !CanCatched()) return false;
  mainCatcher_ = &catcher;
  StopRoutine(catchTimer_);
  catchTimer_ = StartRoutine(CatchTimer());
  CatchingStartedEvent.Raise(*this);
  return true;
}

bool Catchable::OnStopCatching(ICatcher& catcher) {
  // Only the catcher that holds the catch can cancel it; a call from another changes nothing.
  if (!mainCatcher_ || mainCatcher_.Get() != &catcher) return false;
  mainCatcher_ = nullptr;
  StopRoutine(catchTimer_);
  CatchingCanceledEvent.Raise(*this);
  return true;
}

Routine Catchable::CatchTimer() {
  // Read once, so a change of power during a catch does not alter its speed.
  const float power = mainCatcher_ ? mainCatcher_->CatchingPowerCoef() : 0;
  // Works out as 1 - t * t, a slow start and a fast end: 0.75 at half time.
  co_await Tween(catchDuration, [this](float t) { catchProgress_ = 1 + ((1 - t) - 1) * t; },
                 {.rate = power});
  CompleteCatch();
}

void Catchable::CompleteCatch() {
  // Set before the callbacks, so that a catch started from one of them is refused.
  isCatched_ = true;
  catchProgress_ = 0;
  if (ICatcher* catcher = MainCatcher()) catcher->CatchingCompleted(*this);
  CatchingCompletedEvent.Raise(*this);
  mainCatcher_ = nullptr;
  allChasers_.clear();
}
