#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace engine {

void CharacterController::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("radius", radius);
  v.Field("height", height);
  v.Field("slopeLimit", slopeLimit);
  v.Field("skinWidth", skinWidth);
  v.Field("collisionMask", collisionMask);
}

namespace {
constexpr int kMostSubsteps = 256;
constexpr int kPushPasses = 4;
constexpr float kIgnoredDepth = 1e-5f;  // what rounding leaves after a push
}  // namespace

void CharacterController::OnEnable() {
  Collider::OnEnable();
  if (Physics* physics = attachedPhysics()) physics->BodyChanged(transform());
}

void CharacterController::OnDisable() {
  Collider::OnDisable();
  if (Physics* physics = world().Get<Physics>()) physics->BodyChanged(transform());
}

void CharacterController::Move(vec3 motion) {
  if (!IsFinite(motion)) {
    WarnOnce("Move needs a finite motion; it stays put");
    return;
  }
  if (!isActiveAndEnabled()) {
    WarnOnce("Move on a disabled controller does nothing");
    return;
  }
  Physics* physics = attachedPhysics();
  if (!physics) {
    WarnOnce("moved in a world without Physics; nothing stops it");
    transform().Translate(motion);
    grounded_ = false;
    return;
  }
  Shape capsule = WorldShape();
  const vec3 start = capsule.a;
  Aabb from = capsule.Bounds(), to = capsule.Moved(motion).Bounds();
  float skin = NonNegative(skinWidth, "skinWidth");
  GatherSolids({glm::min(from.min, to.min) - skin, glm::max(from.max, to.max) + skin});

  // Small steps, so that no step jumps through a thin wall; each ends outside every solid.
  float stride = std::max(capsule.radius * 0.5f, 1e-3f);
  int steps =
      std::clamp(static_cast<int>(std::ceil(glm::length(motion) / stride)), 1, kMostSubsteps);
  vec3 remaining = motion;
  for (int left = steps; left > 0; --left) {
    vec3 step = remaining / static_cast<float>(left);
    capsule = capsule.Moved(step);
    remaining -= step;
    PushOut(capsule, remaining);
  }
  grounded_ = IsStanding(capsule);
  transform().Translate(capsule.a - start);
  physics->Refresh(*this);
}

void CharacterController::GatherSolids(const Aabb& area) {
  attachedPhysics()->OverlapBounds(area, collisionMask, nearby_);
  solids_.clear();
  for (Collider* other : nearby_)
    if (!other->isTrigger && !other->transform().IsChildOf(transform()))
      solids_.push_back(other->WorldShape());
}

// Pushes the capsule out of every solid it entered. Off ground it goes straight up and keeps
// its way across, so it neither slides down a walkable slope nor loses pace on one; off a wall
// or a steep slope it goes along the normal and drops the part of the motion still to come
// that points into the solid: the rest slides along it.
void CharacterController::PushOut(Shape& capsule, vec3& remaining) const {
  float flattest = FlattestGround();
  for (int pass = 0; pass < kPushPasses; ++pass) {
    bool pushed = false;
    for (const Shape& solid : solids_) {
      Penetration p;
      if (!Penetrate(capsule, solid, p) || p.depth < kIgnoredDepth) continue;
      pushed = true;
      if (p.normal.y >= flattest) {
        capsule = capsule.Moved({0, p.depth / p.normal.y, 0});
        remaining.y = std::max(remaining.y, 0.f);
        continue;
      }
      capsule = capsule.Moved(p.normal * p.depth);
      float into = glm::dot(remaining, p.normal);
      if (into < 0) remaining -= p.normal * into;
    }
    if (!pushed) return;
  }
}

float CharacterController::FlattestGround() const {
  return std::cos(glm::radians(std::clamp(slopeLimit, 0.f, 89.f)));
}

bool CharacterController::IsStanding(const Shape& capsule) const {
  Shape probe = capsule.Moved({0, -NonNegative(skinWidth, "skinWidth"), 0});
  for (const Shape& solid : solids_) {
    Penetration p;
    if (Penetrate(probe, solid, p) && p.normal.y >= FlattestGround()) return true;
  }
  return false;
}

}  // namespace engine
