/*
 * Plans a path on the nearest surface and walks the object along it, one frame at a time.
 * SetDestination stores the target and Plan turns it into corners_, which Update consumes through
 * next_. Update compares the object's position with lastPosition_ to notice moves made elsewhere,
 * so whatever places the object here must also record that position.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

void NavMeshAgent::Fields(FieldVisitor& v) {
  v.Field("speed", speed);
  v.Field("angularSpeed", angularSpeed);
  v.Field("acceleration", acceleration);
  v.Field("stoppingDistance", stoppingDistance);
}

namespace {
// A move of the object larger than this between two Updates was made by code.
constexpr float kMovedByCode = 1e-4f;
}  // namespace

bool NavMeshAgent::SetDestination(vec3 target) {
  if (!IsFinite(target)) {
    Log("NAV: agent on \"" + name() + "\": SetDestination needs a finite point; ignored");
    return false;
  }
  target_ = target;
  hasTarget_ = true;
  // OnEnable plans for the stored target later, so true here does not mean that a path exists.
  if (!isActiveAndEnabled()) return true;
  Plan();
  return status_ != PathStatus::kInvalid;
}

vec3 NavMeshAgent::destination() const {
  return hasTarget_ ? destination_ : transform().Position();
}

void NavMeshAgent::OnEnable() {
  if (hasTarget_) Plan();
}

void NavMeshAgent::OnDisable() { currentSpeed_ = 0; }

void NavMeshAgent::Plan() {
  corners_.clear();
  next_ = 0;
  status_ = PathStatus::kInvalid;
  destination_ = target_;
  vec3 position = transform().Position();
  // Recorded before the early returns, so that an agent without a path does not plan and log again
  // each frame while it stands still. currentSpeed_ is left alone, so a new path keeps the pace.
  lastPosition_ = position;
  NavMeshSurface* surface = NavMeshSurface::Find(world(), position);
  if (!surface) {
    Log("NAV: agent on \"" + name() + "\" has no NavMeshSurface to walk on; it stays put");
    return;
  }
  NavGrid& grid = surface->grid();
  floorHeight_ = grid.floorHeight();
  status_ = grid.FindPath(position, target_, corners_);
  if (status_ == PathStatus::kInvalid) {
    Log("NAV: agent on \"" + name() + "\": its surface has no walkable cell; it stays put");
    return;
  }
  // On a partial path this is still the walkable point nearest the target, not the last corner.
  grid.Project(target_, destination_);
}

float NavMeshAgent::RemainingFrom(vec3 position) const {
  if (next_ >= corners_.size()) return 0;
  // Flattened to the floor, so the object's height above it does not count as distance.
  vec3 flat(position.x, floorHeight_, position.z);
  float remaining = glm::distance(flat, corners_[next_]);
  for (size_t k = next_ + 1; k < corners_.size(); ++k)
    remaining += glm::distance(corners_[k - 1], corners_[k]);
  return remaining;
}

float NavMeshAgent::remainingDistance() const { return RemainingFrom(transform().Position()); }

void NavMeshAgent::Update() {
  if (!hasTarget_) return;
  if (glm::distance(transform().Position(), lastPosition_) > kMovedByCode) Plan();
  float dt = Time::deltaTime();
  if (corners_.empty() || isStopped || dt <= 0) {
    currentSpeed_ = 0;
    return;
  }
  vec3 position = transform().Position();
  float toStop = RemainingFrom(position) - stoppingDistance;
  if (toStop <= 0) {
    currentSpeed_ = 0;
    return;
  }
  // As fast as allowed, but never faster than lets it brake to a stop where the path ends.
  float braking = std::sqrt(2 * std::max(acceleration, 0.f) * toStop);
  currentSpeed_ = std::max(0.f, std::min({currentSpeed_ + acceleration * dt, speed, braking}));
  float travel = std::min(currentSpeed_ * dt, toStop);

  vec3 from(position.x, floorHeight_, position.z), at = from;
  while (travel > 0 && next_ < corners_.size()) {
    vec3 ahead = corners_[next_] - at;
    float distance = glm::length(ahead);
    // Travel left over at a corner goes into the next leg: with 0.3 to go and a corner 0.1 away,
    // 0.2 remains. A corner at distance 0 is taken here too, so the division below never meets
    // zero.
    if (distance <= travel) {
      at = corners_[next_++];
      travel -= distance;
    } else {
      at += ahead * (travel / distance);
      travel = 0;
    }
  }
  Turn(at - from, dt);
  transform().SetPosition(at);
  // Read back rather than copied from `at`, so that a difference made by storing the position is
  // not taken for a move by code.
  lastPosition_ = transform().Position();
}

void NavMeshAgent::Turn(vec3 heading, float dt) {
  heading.y = 0;
  if (glm::dot(heading, heading) < 1e-12f) return;
  quat facing = LookRotation(heading);
  transform().SetRotation(RotateTowards(transform().Rotation(), facing, angularSpeed * dt));
}

}  // namespace engine
