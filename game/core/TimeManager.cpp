/*
 * Keeps a ring of recent frame steps in static storage and averages it together with the current
 * step on request.
 */
#include "game/core/TimeManager.h"

#include <numeric>

#include "engine/core/Time.h"

using engine::Time;

float TimeManager::smoothDeltaTime() {
  // The ring fills from index 0, so the first count_ slots are the valid ones. With a step of 0.02
  // and samples 0.01 and 0.03 the result is 0.06 / 3 = 0.02.
  const float sum = std::accumulate(times.begin(), times.begin() + count_, 0.f);
  return (Time::deltaTime() + sum) / static_cast<float>(count_ + 1);
}

void TimeManager::Update() {
  times[next_] = Time::unscaledDeltaTime() * Time::timeScale();
  next_ = (next_ + 1) % kKept;
  if (count_ < kKept) ++count_;
}

// Old samples may stay in the array: with count_ at 0 none is read before it is overwritten.
void TimeManager::OnDestroy() { count_ = next_ = 0; }
