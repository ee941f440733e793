#include "game/catching/Catcher.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

void RemoveFirst(std::vector<Ref<ICatchable>>& list, const ICatchable& catchable) {
  auto it =
      std::ranges::find_if(list, [&](const Ref<ICatchable>& e) { return e.Get() == &catchable; });
  if (it != list.end()) list.erase(it);
}

bool IsDestroyed(const Ref<ICatchable>& entry) { return !entry; }

}  // namespace

void Catcher::CatchableEnter(ICatchable& catchable) {
  catchable.StartChasing(*this);
  inRangeCatchables.emplace_back(&catchable);
  // A loop stopped with its object (deactivation) must start again, and never run twice.
  if (inRangeCatchables.size() == 1 || !catchingLoop_) {
    StopRoutine(catchingLoop_);
    catchingLoop_ = StartRoutine(CatchingLoop());
  }
}

void Catcher::CatchableExit(ICatchable& catchable) {
  catchable.StopChasing(*this);
  RemoveFirst(inRangeCatchables, catchable);
  // For a Catchable this is true only if this catcher held the catch, so leaving after a mere
  // chase changes no running catch.
  if (catchable.StopCatching(*this)) OnCatchingCanceled(catchable);
  if (inRangeCatchables.empty()) StopRoutine(catchingLoop_);
}

Routine Catcher::CatchingLoop() {
  for (;;) {
    DropDestroyed();
    if (inRangeCatchables.empty()) co_return;
    // A catch completed earlier in this frame's end: the slot it freed opens with the next
    // frame, so the next catch (its events, outline and progress bar) starts one frame later.
    if (completedFrame_ == Time::frameCount() && world().InFrame()) {
      co_await EndOfFrame();
      continue;
    }
    offering_.assign(inRangeCatchables.begin(), inRangeCatchables.end());
    for (const Ref<ICatchable>& entry : offering_) {
      if (!CanCatch()) break;
      ICatchable* catchable = entry.Get();
      if (!catchable) continue;
      // A catch that completed inside StartCatching has left the range already: not running.
      if (catchable->StartCatching(*this) && IsInRange(*catchable)) OnCatchingStarted(*catchable);
    }
    co_await EndOfFrame();
  }
}

void Catcher::OnCatchingStarted(ICatchable& catchable) {
  catchingCatchables.emplace_back(&catchable);
  OnCatchingStateChanged();
}

void Catcher::OnCatchingCanceled(ICatchable& catchable) {
  RemoveFirst(catchingCatchables, catchable);
  OnCatchingStateChanged();
}

void Catcher::CatchingCompleted(ICatchable& catchable) {
  completedFrame_ = Time::frameCount();
  RemoveFirst(inRangeCatchables, catchable);
  RemoveFirst(catchingCatchables, catchable);
  CatchingCompletedEvent.Raise(catchable);
  OnCatchingStateChanged();
}

void Catcher::OnCatchingStateChanged() {
  if (catchingCatchables.size() == 1) ChasingStartedEvent.Raise();
  if (catchingCatchables.empty()) ChasingEndEvent.Raise();
}

bool Catcher::IsInRange(const ICatchable& catchable) const {
  return std::ranges::any_of(inRangeCatchables,
                             [&](const Ref<ICatchable>& e) { return e.Get() == &catchable; });
}

void Catcher::DropDestroyed() {
  std::erase_if(inRangeCatchables, IsDestroyed);
  // The sweep runs every step, so it reports a change only when a running catch was dropped.
  if (std::erase_if(catchingCatchables, IsDestroyed) > 0) OnCatchingStateChanged();
}
