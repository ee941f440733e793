// Walks its object over the nearest NavMeshSurface to a destination, in Update, with the frame's
// scaled time step: it speeds up by `acceleration` to `speed`, brakes so as to stop
// `stoppingDistance` short of the end, turns toward where it walks by `angularSpeed` degrees a
// second and keeps its object on the floor. A new destination plans a new path from where the
// agent stands. Disabled, it stands still and code may move its object; enabled again (or moved
// by code while enabled) it plans again from where it stands.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "engine/nav/NavGrid.h"

namespace engine {

class NavMeshAgent : public Component {
 public:
  void Fields(FieldVisitor& v);
  float speed = 3.5f;
  float angularSpeed = 120.f;
  float acceleration = 8.f;
  float stoppingDistance = 0.f;
  bool isStopped = false;  // keeps the path but does not walk it

  // Plans a path to `target` (kept for later when the agent is disabled). False when there is
  // no walkable floor; a target out of reach gives a path to the reachable point nearest to it.
  bool SetDestination(vec3 target);
  // Where the agent is headed, on the floor: the target as set, or the walkable point nearest
  // to it. Before any SetDestination, the agent's own position.
  vec3 destination() const;
  PathStatus pathStatus() const { return status_; }
  // The length of the path still ahead; 0 without a path.
  float remainingDistance() const;

  void Update() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Plan();
  float RemainingFrom(vec3 position) const;
  void Turn(vec3 heading, float step);

  vec3 target_{0};
  bool hasTarget_ = false;
  vec3 destination_{0};
  std::vector<vec3> corners_;
  size_t next_ = 0;  // the corner being walked to
  PathStatus status_ = PathStatus::kInvalid;
  float floorHeight_ = 0;
  float currentSpeed_ = 0;
  vec3 lastPosition_{0};  // where the agent left its object; anything else is code moving it
};

}  // namespace engine
