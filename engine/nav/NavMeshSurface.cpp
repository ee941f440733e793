/*
 * Bakes a floor rectangle into a walkability grid and finds the surface that serves a point.
 * Enabled surfaces of every world share one list, which Find filters by world. Its distance check
 * goes through grid(), so a lookup bakes any candidate not yet baked. Bake repairs the settings,
 * lays out the grid and has BlockObstacles mark it from the colliders Physics reports.
 */
#include "engine/nav/NavMeshSurface.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace engine {

void NavMeshSurface::Fields(FieldVisitor& v) {
  v.Field("center", center);
  v.Field("size", size);
  v.Field("cellSize", cellSize);
  v.Field("obstacleMask", obstacleMask);
  v.Field("agentRadius", agentRadius);
  v.Field("agentHeight", agentHeight);
  v.Field("stepHeight", stepHeight);
}

namespace {

constexpr float kDefaultCellSize = 0.5f;
constexpr double kMostCells = 4'000'000;

std::vector<NavMeshSurface*>& Surfaces() {
  static std::vector<NavMeshSurface*> surfaces;
  return surfaces;
}

}  // namespace

void NavMeshSurface::OnEnable() { Surfaces().push_back(this); }

void NavMeshSurface::OnDisable() { std::erase(Surfaces(), this); }

// On equal distance the surface enabled earliest wins, because only a strictly smaller distance
// replaces it.
NavMeshSurface* NavMeshSurface::Find(const World& world, vec3 point) {
  NavMeshSurface* nearest = nullptr;
  float nearestDistance = 0;
  for (NavMeshSurface* surface : Surfaces()) {
    if (&surface->world() != &world) continue;
    float distance = surface->grid().DistanceTo(point);
    if (!nearest || distance < nearestDistance) {
      nearest = surface;
      nearestDistance = distance;
    }
  }
  return nearest;
}

bool NavMeshSurface::BlockObstacles(const World& world, NavGrid& grid, vec3 corner, vec2 extent,
                                    LayerMask obstacleMask, float agentRadius, float agentHeight,
                                    float stepHeight) {
  Physics* physics = world.Get<Physics>();
  if (!physics) return false;
  float radius = std::max(agentRadius, 0.f);
  // Grown by the agent's radius, since an obstacle just outside the rectangle can still touch an
  // agent standing on a border cell.
  Aabb area{corner - vec3(radius, 0, radius),
            corner + vec3(extent.x + radius, std::max(agentHeight, 0.f), extent.y + radius)};
  std::vector<Collider*> found;
  physics->OverlapBounds(area, obstacleMask, found);
  for (Collider* obstacle : found)
    if (!obstacle->isTrigger && !physics->IsMoving(*obstacle))
      grid.Block(obstacle->WorldShape(), radius, agentHeight, stepHeight);
  return true;
}

NavGrid& NavMeshSurface::grid() {
  if (!baked_) Bake();
  return grid_;
}

void NavMeshSurface::Bake() {
  auto warn = [&](const std::string& problem) {
    Log("NAV: surface on \"" + name() + "\": " + problem);
  };
  float cell = cellSize;
  // Written as a negation so that NaN is caught too.
  if (!(cell > 0)) {
    warn("cellSize must be positive; using 0.5");
    cell = kDefaultCellSize;
  }
  vec2 extent = size;
  if (!(extent.x > 0 && extent.y > 0)) {
    warn("size must be positive on x and z; using one cell");
    extent = vec2(cell);
  }
  // A 20 by 20 floor at 0.005 asks for 16 million cells; sqrt(400 / 4000000) makes them 0.01,
  // about 2000 a side.
  if (double(extent.x / cell) * double(extent.y / cell) > kMostCells) {
    cell = std::sqrt(extent.x * extent.y / static_cast<float>(kMostCells));
    warn("too many cells; using cells of " + std::to_string(cell));
  }
  int width = std::max(1, static_cast<int>(std::ceil(extent.x / cell)));
  int depth = std::max(1, static_cast<int>(std::ceil(extent.y / cell)));
  // Only the centre follows the transform; the rectangle stays aligned to the world axes. Rounding
  // up widens it evenly: 10.2 at 0.5 takes 21 cells, 0.15 over on each side.
  vec3 middle = transform().TransformPoint(center);
  vec3 corner = middle - vec3(0.5f * width * cell, 0, 0.5f * depth * cell);
  grid_ = NavGrid(corner, width, depth, cell);
  baked_ = true;

  if (!BlockObstacles(world(), grid_, corner, vec2(width * cell, depth * cell), obstacleMask,
                      agentRadius, agentHeight, stepHeight))
    warn("its world has no Physics, so the floor has no obstacles");
}

}  // namespace engine
