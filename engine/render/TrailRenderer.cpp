/*
 * Keeps the trail in a ring buffer: LateUpdate drops expired points from the old end, then adds
 * the object's position at the new one.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::Fields(FieldVisitor& v) {
  v.Field("emitting", emitting);
  v.Field("time", time);
  v.Field("startWidth", startWidth);
  v.Field("endWidth", endWidth);
  v.Field("minVertexDistance", minVertexDistance);
  v.Field("color", color);
}

void TrailRenderer::OnEnable() {
  Listed::OnEnable();
  // A trail enabled again starts empty, so no ribbon joins the old place to the new.
  Clear();
}

void TrailRenderer::LateUpdate() {
  double now = Time::timeAsDouble();
  while (count_ > 0 && now - points_[first_].born > time) {
    first_ = (first_ + 1) % kMaxPoints;
    --count_;
  }
  // Tested after the expiry above, so the trail still fades.
  if (!emitting) return;
  vec3 here = transform().Position();
  if (count_ > 0 && glm::distance(GetPosition(count_ - 1), here) < minVertexDistance) return;
  if (count_ == kMaxPoints) {  // the oldest point makes room
    first_ = (first_ + 1) % kMaxPoints;
    --count_;
  }
  points_[Slot(count_)] = {here, now};
  ++count_;
}

}  // namespace engine
