// The one way the game animates a value over time: flights, pops, fades, catch timers. A
// timer runs from 0 to `duration`, one step a frame, and each step hands `apply` the share
// done, t = timer / duration within [0, 1]:
//
//   co_await Tween(0.4f, [&](float t) { item.SetPosition(QuadraticBezier(s, c, target, t)); });
//
// Timing, as every timed animation of the game has it: the first step runs at once, inside
// the co_await; each step adds the frame step (times `rate`) and stops at the duration, so the
// last step lands exactly on t = 1; the tween ends at the step after the timer reached the
// duration (one frame later), and the awaiting routine goes on within that step. A duration
// of zero or less applies t = 1 at once and ends there. For a first step at a frame's end
// rather than at once, `co_await EndOfFrame()` first.
#pragma once

#include <algorithm>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/core/TimeManager.h"

enum class TweenStep {
  Plain,     // the engine's frame step (Time::deltaTime)
  Smoothed,  // TimeManager::smoothDeltaTime, for movement that must not jitter
};

enum class TweenWait {
  EndOfFrame,  // the later steps come after rendering
  NextFrame,   // the later steps come in the routine phase after Update
};

struct TweenPace {
  TweenStep step = TweenStep::Plain;
  TweenWait wait = TweenWait::EndOfFrame;
  float rate = 1;  // multiplies the frame step (a catcher's power); at 0 the tween never ends
};

// The plain step in the routine phase: what moves stands where it belongs when the frame is
// drawn (items flying onto piles, a chef's timers).
inline constexpr TweenPace kBeforeDrawing{.wait = TweenWait::NextFrame};

template <class Apply>
engine::Routine Tween(float duration, Apply apply, TweenPace pace = {}) {
  if (!(duration > 0)) {
    apply(1.f);
    co_return;
  }
  for (float timer = 0; timer < duration;) {
    const float step = pace.step == TweenStep::Smoothed ? TimeManager::smoothDeltaTime()
                                                        : engine::Time::deltaTime();
    timer = std::min(timer + step * pace.rate, duration);
    apply(std::clamp(timer / duration, 0.f, 1.f));
    if (pace.wait == TweenWait::EndOfFrame)
      co_await engine::EndOfFrame();
    else
      co_await engine::NextFrame();
  }
}
