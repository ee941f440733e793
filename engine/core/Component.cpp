/*
 * Passes a component's requests on to its world: idling and enabling go to World, timed work to
 * the world's routine scheduler. Everything here goes through gameObject_, so none of it may be
 * called before that is set.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

const std::string& Component::name() const { return gameObject_->name(); }
World& Component::world() const { return gameObject_->world(); }

void Component::SetUpdateIdle(bool idle) {
  if (updateIdle_ != idle) world().SetIdle(*this, false, idle);
}

void Component::SetLateUpdateIdle(bool idle) {
  if (lateUpdateIdle_ != idle) world().SetIdle(*this, true, idle);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; neither Activate nor Deactivate is called.
  if (!gameObject_->activeInHierarchy()) return;
  if (enabled)
    world().Activate(*this);
  else
    world().Deactivate(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_->activeInHierarchy()) {
    Log("ROUTINE: cannot start a routine on inactive object \"" + gameObject_->name() + "\"");
    return {};
  }
  return world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  world().routines().Stop(handle);
  handle = {};
}

void Component::StopAllRoutines() { world().routines().StopAll(*this); }

namespace {
// Both parameters are taken by value, so the coroutine's frame owns them across the wait.
Routine DelayedCall(std::function<void()> call, float seconds) {
  co_await Seconds(seconds);
  call();
}
}  // namespace

RoutineHandle Component::Invoke(std::function<void()> call, float seconds) {
  return StartRoutine(DelayedCall(std::move(call), seconds));
}

}  // namespace engine
