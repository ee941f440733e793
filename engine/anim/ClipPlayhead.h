// How far a clip has played: the seconds since it started (laps of a looping clip included), and
// the events each step passes. A step passes the events after its start up to and including its
// end; the first step after a restart also passes the events at time 0. Times within a
// microsecond count as equal, so that fifteen steps of 1/60 s reach an event at 0.25 s.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/anim/AnimationClip.h"

namespace engine {

class ClipPlayhead {
 public:
  static constexpr double kTolerance = 1e-6;

  // The stretch of play time one step covered.
  struct Span {
    double from = 0, to = 0;
    bool fromStart = false;  // the first step since the restart: time 0 itself is passed too
  };

  void Restart() {
    elapsed_ = 0;
    fresh_ = true;
    ++generation_;
  }
  // Ends a walk over events that is under way (see generation()).
  void Interrupt() { ++generation_; }
  // Moves on by `step` seconds (negative counts as 0); a clip that does not loop stops at its end.
  Span Advance(const AnimationClip& clip, float step);

  // The time at which to sample the clip's pose.
  float ClipTime(const AnimationClip& clip) const {
    if (!clip.loop) return static_cast<float>(elapsed_);
    // The time into the lap; cheaper than fmod, to within rounding at a lap's end.
    const double lap = elapsed_ - std::floor(elapsed_ / clip.length) * clip.length;
    return static_cast<float>(std::clamp(lap, 0.0, static_cast<double>(clip.length)));
  }
  // A clip that does not loop is at its end; a looping one has finished its first lap.
  bool ReachedEnd(const AnimationClip& clip) const { return elapsed_ >= clip.length - kTolerance; }
  // Laps played: 0.5 halfway through the first, 2 after two.
  float NormalizedTime(const AnimationClip& clip) const {
    return clip.length > 0 ? static_cast<float>(elapsed_ / clip.length) : 1.f;
  }
  // Changes with every restart and interruption, so that a walk over events stops when one of
  // its handlers plays something else.
  uint32_t generation() const { return generation_; }

  // Calls fire(event) for each event in the span, in time order, until fire returns false.
  template <class Fire>
  static void FireEvents(const AnimationClip& clip, Span span, Fire&& fire);

 private:
  double elapsed_ = 0;
  bool fresh_ = true;
  uint32_t generation_ = 0;
};

template <class Fire>
void ClipPlayhead::FireEvents(const AnimationClip& clip, Span span, Fire&& fire) {
  if (clip.events.empty()) return;
  const double length = clip.length;
  const bool laps = clip.loop && length > 0;
  const auto firstLap = laps ? static_cast<int64_t>(std::floor(span.from / length)) : 0;
  const auto lastLap = laps ? static_cast<int64_t>(std::floor((span.to + kTolerance) / length)) : 0;
  for (int64_t lap = firstLap; lap <= lastLap; ++lap) {
    for (const AnimationEvent& event : clip.events) {
      double at = lap * length + event.time;
      bool after = span.fromStart ? at >= span.from - kTolerance : at > span.from + kTolerance;
      if (!after || at > span.to + kTolerance) continue;
      if (!fire(event)) return;
    }
  }
}

}  // namespace engine
