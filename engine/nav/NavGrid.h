// A walkable grid over a floor rectangle. A cell is blocked where an agent standing on its centre
// would overlap an obstacle. Paths are found with A* over eight neighbours (no cutting past a
// blocked corner) and then pulled straight wherever the line of sight allows. Searches reuse
// their buffers, so a path costs no allocation once the grid has served one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

enum class PathStatus {
  kComplete,  // ends at the destination
  kPartial,   // the destination cannot be reached: ends at the reachable point nearest to it
  kInvalid,   // nothing on the grid is walkable
};

class NavGrid {
 public:
  NavGrid() = default;
  // `corner` is the floor's lowest x and z, its y the floor height.
  NavGrid(vec3 corner, int width, int depth, float cellSize);

  float floorHeight() const { return corner_.y; }
  // The point on the floor plane nearest to `point` inside the grid's rectangle.
  vec3 Clamp(vec3 point) const;
  float DistanceTo(vec3 point) const;  // on x and z; 0 inside the rectangle

  bool IsWalkable(int x, int z) const;
  void SetWalkable(int x, int z, bool walkable);
  // Blocks every cell where an upright capsule of `agentRadius` standing on it, from
  // `stepHeight` above the floor up to `agentHeight`, would overlap `obstacle`.
  void Block(const Shape& obstacle, float agentRadius, float agentHeight, float stepHeight);

  // The walkable floor point nearest to `point`; false when no cell is walkable.
  bool Project(vec3 point, vec3& onFloor) const;
  // Fills `corners` with the path from `from` to `to`, both projected onto the walkable floor:
  // the first corner is where the walk starts, the last where it ends.
  PathStatus FindPath(vec3 from, vec3 to, std::vector<vec3>& corners);
  // True when the straight walk between two floor points crosses only walkable cells.
  bool HasLineOfSight(vec3 from, vec3 to) const;

 private:
  struct Cell {
    int x, z;
  };
  Cell CellAt(vec3 point) const;
  vec3 CentreOf(int index) const;
  int IndexOf(int x, int z) const { return z * width_ + x; }
  bool Walkable(int index) const { return walkable_[index] != 0; }
  bool NearestWalkable(vec3 point, Cell& found) const;
  vec3 ClosestInCell(vec3 point, Cell cell) const;
  // A* from `start` toward `goal`; returns the cell it ended on (the goal, or the nearest
  // reached) and leaves the way back in parent_.
  int Search(int start, int goal);
  // Walks parent_ back from `end` and pulls the way straight into `corners`.
  void Smooth(vec3 from, vec3 to, int end, std::vector<vec3>& corners);

  vec3 corner_{0};
  int width_ = 0, depth_ = 0;
  float cellSize_ = 1;
  std::vector<uint8_t> walkable_;
  // Search buffers, valid for a cell while its stamp equals the current search's.
  struct Open {
    float estimate;
    int cell;
  };
  std::vector<float> cost_;
  std::vector<int> parent_;
  std::vector<uint32_t> seen_, closed_;
  uint32_t search_ = 0;
  std::vector<Open> open_;
  std::vector<int> route_;
};

}  // namespace engine
