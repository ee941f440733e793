// Where the built-in player can go: a walkable grid cut by the solid things it bumps into as the
// player's size meets them. Walking, it covers the island, the beach and the sea near it: walls,
// counters, hedges, rocks, closed gates and the pier's railings cut it, and water is open (the
// player swims); the pier's boards are floor, its railings keep the way on them. Riding the
// flamingo, it covers the sea off the beach out to the far shore: the land, the pier's boards
// and the ride's walls (which stand only while a ride lasts) cut it. Baked again whenever the
// world may have changed (a gate opened, a way found blocked).
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavGrid.h"

class WalkMap {
 public:
  void Bake(const engine::World& world);
  // The flamingo's sea; `walls` holds the ride's walls, baked in whether they stand now or not.
  void BakeRide(const engine::World& world, engine::GameObject* walls);
  bool baked() const { return baked_; }

  // The way from `from` to `to` as corners to walk through, the first where the walk starts;
  // when `to` cannot be reached, to the reachable point nearest to it. False when nothing is
  // walkable.
  bool FindPath(engine::vec3 from, engine::vec3 to, std::vector<engine::vec3>& corners);
  bool HasLineOfSight(engine::vec3 from, engine::vec3 to) const;
  // True when a way leads from `from` right to `to`.
  bool Reaches(engine::vec3 from, engine::vec3 to);

 private:
  engine::NavGrid grid_;
  std::vector<engine::vec3> scratch_;
  bool baked_ = false;
};
