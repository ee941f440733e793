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
  v.Field("stepOffset", stepOffset);
  v.Field("collisionMask", collisionMask);
}

namespace {
constexpr int kMostSubsteps = 256;
constexpr int kPushPasses = 4;
constexpr float kIgnoredDepth = 1e-5f;    // what rounding leaves after a push
constexpr float kNearlyStraight = 0.25f;  // a step leaning less (a sine) goes round by its side

// The lower end of a capsule's core: the centre of its bottom sphere.
vec3 Bottom(const Shape& capsule) { return capsule.a.y < capsule.b.y ? capsule.a : capsule.b; }

vec3 Flat(vec3 v) { return {v.x, 0, v.z}; }

// Whether a walker pressed against the solid at `point` can go round it: the solid turns away
// round the upright there (an upright edge or corner of a box, a sphere, an upright post, the
// end of a lying one), or it is a box whose face there is narrower than the walker (the end of
// a railing, a thin post). A wider face, or a lying log's side, is a wall.
bool CanGoRound(const Shape& solid, vec3 point, float radius) {
  constexpr float kOnEdge = 1e-4f;
  if (solid.IsBox()) {
    vec3 local = glm::transpose(solid.axes) * (point - solid.a);
    int edges = 0;
    float narrowest = radius;
    for (int i = 0; i < 3; ++i) {
      if (std::abs(solid.axes[i].y) >= 0.5f) continue;  // not an upright side
      if (std::abs(local[i]) >= solid.half[i] - kOnEdge)
        ++edges;
      else
        narrowest = std::min(narrowest, solid.half[i]);
    }
    return edges >= 2 || (edges == 1 && narrowest < radius);
  }
  vec3 core = solid.b - solid.a;
  float length2 = glm::dot(core, core);
  if (length2 < 1e-8f) return true;
  float along = glm::dot(point - solid.a, core) / length2;
  return along <= 0 || along >= 1 || std::abs(core.y) > 0.9f * std::sqrt(length2);
}

// What a step that ran into a solid it can go round keeps of its pace: the push out of the
// solid took the part of the step that went into it, and this gives it back along the solid's
// side, so the walker goes round at the pace it was asked to go. It goes the way the step
// leans; nearly straight at it, toward the side of the solid's middle the walker is on, which
// keeps it going one way (to the right of the normal when it is dead on).
vec3 Glide(vec3 step, vec3 normal, vec3 fromMiddle) {
  vec3 along = Flat(step), out = Flat(normal);
  float outLength = glm::length(out), pace = glm::length(along);
  if (outLength < 1e-4f || pace < 1e-6f) return vec3(0);
  out /= outLength;
  float into = glm::dot(along, out);
  if (into >= 0) return vec3(0);
  vec3 side(-out.z, 0, out.x);
  float lean = glm::dot(along, side), middle = glm::dot(Flat(fromMiddle), side);
  if (std::abs(lean) < kNearlyStraight * pace && std::abs(middle) > 1e-4f) lean = middle;
  if (lean < 0) side = -side;
  return side * (pace - glm::length(along - out * into));
}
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
  const float feet = Bottom(capsule).y - capsule.radius;
  const Footing footing{grounded_ && stepOffset > 0, feet + std::min(stepOffset, capsule.radius)};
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
    PushOut(capsule, step, remaining, footing);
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
// its way across, so it neither slides down a walkable slope nor loses pace on one; onto a low
// ledge it steps up the same way. Off a wall or a steep slope it goes along the normal and
// drops the part of the motion still to come that points into the solid: the rest slides
// along it. Off a solid it can go round (a post, a corner) it goes along the normal and glides
// round it, once a step, and the motion to come keeps its way: past the post it goes on.
void CharacterController::PushOut(Shape& capsule, vec3 step, vec3& remaining,
                                  const Footing& footing) const {
  float flattest = FlattestGround();
  bool glided = false;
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
      if (StepUp(capsule, p, footing)) {
        remaining.y = std::max(remaining.y, 0.f);
        continue;
      }
      capsule = capsule.Moved(p.normal * p.depth);
      if (!glided && CanGoRound(solid, p.point, capsule.radius)) {
        capsule = capsule.Moved(Glide(step, p.normal, Bottom(capsule) - solid.a));
        glided = true;
        continue;
      }
      float into = glm::dot(remaining, p.normal);
      if (into < 0) remaining -= p.normal * into;
    }
    if (!pushed) return;
  }
}

// A ledge is met below the centre of the capsule's bottom sphere, and its edge stands no
// higher than the step allows above the feet the move began on. The capsule rises until its
// bottom sphere rests on the edge.
bool CharacterController::StepUp(Shape& capsule, const Penetration& contact,
                                 const Footing& footing) const {
  if (!footing.canStep || contact.point.y > footing.highestStep) return false;
  vec3 bottom = Bottom(capsule);
  if (contact.point.y >= bottom.y - kIgnoredDepth) return false;
  float across = glm::length(Flat(contact.point - bottom));
  if (across >= capsule.radius) return false;
  float rise =
      contact.point.y + std::sqrt(capsule.radius * capsule.radius - across * across) - bottom.y;
  if (rise <= 0) return false;
  capsule = capsule.Moved({0, rise, 0});
  return true;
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
