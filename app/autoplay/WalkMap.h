// Where the built-in player can go: a walkable grid over the island, the beach and the sea near
// it, cut by the solid things a walker bumps into (walls, counters, hedges, rocks, closed gates,
// the raised pier) as the player's size meets them. Water is open: the player swims. Baked
// again whenever the world may have changed (a gate opened, a way found blocked).
#pragma once

#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavGrid.h"

class WalkMap {
 public:
  void Bake(const engine::World& world);
  bool baked() const { return baked_; }

  // The way from `from` to `to` as corners to walk through, the first where the walk starts;
  // when `to` cannot be reached, to the reachable point nearest to it. False when nothing is
  // walkable.
  bool FindPath(engine::vec3 from, engine::vec3 to, std::vector<engine::vec3>& corners);
  bool HasLineOfSight(engine::vec3 from, engine::vec3 to) const;

 private:
  engine::NavGrid grid_;
  bool baked_ = false;
};
