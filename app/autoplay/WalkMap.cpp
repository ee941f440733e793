#include "app/autoplay/WalkMap.h"

#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

constexpr float kCell = 0.5f;
// The land, the beach and the near sea (x -32..32, z -34..30).
constexpr vec3 kIslandCorner{-32, 0, -34};
constexpr vec2 kIslandExtent{64, 64};
// The sea from the beach to beyond the far shore (x -32..32, z 12..62).
constexpr vec3 kRideCorner{-32, 0, 12};
constexpr vec2 kRideExtent{64, 50};
// Obstacles (layer 7); riding, the ground too (6): a rider on the water bumps into the land
// that rises above it, the pier's ramp and its boards.
constexpr LayerMask kObstacles = 1u << 7;
constexpr LayerMask kRideSolid = (1u << 6) | (1u << 7);
// The player's capsule (0.35) with a margin, so that paths keep clear of corners.
constexpr float kRadius = 0.5f;
constexpr float kHeight = 1.7f;
constexpr float kStep = 0.3f;

NavGrid Open(vec3 corner, vec2 extent) {
  return NavGrid(corner, static_cast<int>(extent.x / kCell), static_cast<int>(extent.y / kCell),
                 kCell);
}

}  // namespace

void WalkMap::Bake(const World& world) {
  grid_ = Open(kIslandCorner, kIslandExtent);
  NavMeshSurface::BlockObstacles(world, grid_, kIslandCorner, kIslandExtent, kObstacles, kRadius,
                                 kHeight, kStep);
  baked_ = true;
}

void WalkMap::BakeRide(const World& world, GameObject* walls) {
  grid_ = Open(kRideCorner, kRideExtent);
  NavMeshSurface::BlockObstacles(world, grid_, kRideCorner, kRideExtent, kRideSolid, kRadius,
                                 kHeight, kStep);
  if (walls) {
    std::vector<Collider*> colliders;
    walls->GetComponentsInChildren(colliders, true);
    for (const Collider* wall : colliders)
      if (!wall->isTrigger) grid_.Block(wall->WorldShape(), kRadius, kHeight, kStep);
  }
  baked_ = true;
}

bool WalkMap::FindPath(vec3 from, vec3 to, std::vector<vec3>& corners) {
  return baked_ && grid_.FindPath(from, to, corners) != PathStatus::kInvalid;
}

bool WalkMap::HasLineOfSight(vec3 from, vec3 to) const {
  return baked_ && grid_.HasLineOfSight(from, to);
}

bool WalkMap::Reaches(vec3 from, vec3 to) {
  vec3 onFloor;
  return baked_ && grid_.Project(to, onFloor) &&
         glm::length(vec2(onFloor.x - to.x, onFloor.z - to.z)) < 1 &&
         grid_.FindPath(from, to, scratch_) == PathStatus::kComplete;
}
