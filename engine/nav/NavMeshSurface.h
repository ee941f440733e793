// The floor that navigation agents walk on: a rectangle `size` long on x and z around the
// object's `center`, cut by the static solid colliders on `obstacleMask` as an agent of
// `agentRadius` and `agentHeight` meets them (what rises at most `stepHeight` above the floor is
// walked over). The grid is baked on first use; Bake again after obstacles change.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/Collider.h"

namespace engine {

class NavMeshSurface : public Component {
 public:
  void Fields(FieldVisitor& v);
  vec3 center{0};
  vec2 size{20, 20};
  float cellSize = 0.5f;
  LayerMask obstacleMask = kAllLayers;
  float agentRadius = 0.5f;
  float agentHeight = 2.f;
  float stepHeight = 0.2f;

  void Bake();
  NavGrid& grid();

  // The enabled surface of `world` under `point`, else the nearest one; none when it has none.
  static NavMeshSurface* Find(const World& world, vec3 point);
  // Blocks on `grid` every static solid collider of `world` on `obstacleMask`, as an agent of
  // this size meets it. False when the world has no Physics (the grid is left open).
  static bool BlockObstacles(const World& world, NavGrid& grid, vec3 corner, vec2 extent,
                             LayerMask obstacleMask, float agentRadius, float agentHeight,
                             float stepHeight);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  NavGrid grid_;
  bool baked_ = false;
};

}  // namespace engine
