/*
 * Moves the playhead by one step and returns the stretch covered, from which FireEvents picks the
 * events passed.
 */
#include "engine/anim/ClipPlayhead.h"

#include <algorithm>

namespace engine {

ClipPlayhead::Span ClipPlayhead::Advance(const AnimationClip& clip, float step) {
  Span span{elapsed_, elapsed_, fresh_};
  fresh_ = false;
  elapsed_ += std::max(step, 0.f);
  // Snapping to the exact length keeps rounding in the summed steps from leaving the clip just
  // short of its end.
  if (!clip.loop && elapsed_ >= clip.length - kTolerance) elapsed_ = clip.length;
  span.to = elapsed_;
  return span;
}

}  // namespace engine
