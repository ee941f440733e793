#include "app/autoplay/WalkMap.h"

#include "engine/nav/NavMeshSurface.h"

using namespace engine;

namespace {

// The land, the beach and the near sea (x -32..32, z -34..30), in half-metre cells.
constexpr vec3 kCorner{-32, 0, -34};
constexpr vec2 kExtent{64, 64};
constexpr float kCell = 0.5f;
// The ground (6: raised decks and ramps block, the floor at 0 does not) and obstacles (7).
constexpr LayerMask kSolid = (1u << 6) | (1u << 7);
// The player's capsule (0.35) with a margin, so that paths keep clear of corners.
constexpr float kRadius = 0.5f;
constexpr float kHeight = 1.7f;
constexpr float kStep = 0.3f;

}  // namespace

void WalkMap::Bake(const World& world) {
  grid_ = NavGrid(kCorner, static_cast<int>(kExtent.x / kCell), static_cast<int>(kExtent.y / kCell),
                  kCell);
  NavMeshSurface::BlockObstacles(world, grid_, kCorner, kExtent, kSolid, kRadius, kHeight, kStep);
  baked_ = true;
}

bool WalkMap::FindPath(vec3 from, vec3 to, std::vector<vec3>& corners) {
  return baked_ && grid_.FindPath(from, to, corners) != PathStatus::kInvalid;
}

bool WalkMap::HasLineOfSight(vec3 from, vec3 to) const {
  return baked_ && grid_.HasLineOfSight(from, to);
}
