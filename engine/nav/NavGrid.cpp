/*
 * Keeps one walkable flag per cell of a floor rectangle and answers nearest-point, line-of-sight
 * and path queries on it. FindPath snaps both ends to walkable cells, Search runs A* between them
 * and leaves parent links, and Smooth turns those links into corners, dropping the ones
 * HasLineOfSight makes needless. The search buffers are members, so Smooth has to run before the
 * next Search, and one grid cannot serve two FindPath calls at once. Points map to cells by
 * clamping, so a point off the rectangle counts as lying in an edge cell.
 */
#include "engine/nav/NavGrid.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr float kDiagonal = 1.41421356f;
}  // namespace

NavGrid::NavGrid(vec3 corner, int width, int depth, float cellSize)
    : corner_(corner),
      width_(width),
      depth_(depth),
      cellSize_(cellSize),
      walkable_(static_cast<size_t>(width) * depth, 1),
      cost_(walkable_.size()),
      parent_(walkable_.size()),
      seen_(walkable_.size()),
      closed_(walkable_.size()) {
  assert(width > 0 && depth > 0 && cellSize > 0 && "NavGrid needs at least one cell");
}

vec3 NavGrid::Clamp(vec3 point) const {
  return {std::clamp(point.x, corner_.x, corner_.x + width_ * cellSize_), corner_.y,
          std::clamp(point.z, corner_.z, corner_.z + depth_ * cellSize_)};
}

float NavGrid::DistanceTo(vec3 point) const {
  vec3 inside = Clamp(point);
  return glm::length(vec2(point.x - inside.x, point.z - inside.z));
}

NavGrid::Cell NavGrid::CellAt(vec3 point) const {
  auto cell = [&](float coordinate, float origin, int count) {
    float c = std::floor((coordinate - origin) / cellSize_);
    if (!(c >= 0)) return 0;  // NaN too
    // Limited while still a float, because converting a huge or infinite value to int is
    // undefined. With origin 0 and cells of 0.5, 3.7 gives floor(7.4) = 7; on a grid 6 cells wide
    // that becomes 5.
    return static_cast<int>(std::min(c, static_cast<float>(count - 1)));
  };
  return {cell(point.x, corner_.x, width_), cell(point.z, corner_.z, depth_)};
}

vec3 NavGrid::CentreOf(int index) const {
  int x = index % width_, z = index / width_;
  return {corner_.x + (x + 0.5f) * cellSize_, corner_.y, corner_.z + (z + 0.5f) * cellSize_};
}

bool NavGrid::IsWalkable(int x, int z) const {
  return x >= 0 && z >= 0 && x < width_ && z < depth_ && Walkable(IndexOf(x, z));
}

void NavGrid::SetWalkable(int x, int z, bool walkable) {
  if (x >= 0 && z >= 0 && x < width_ && z < depth_) walkable_[IndexOf(x, z)] = walkable;
}

void NavGrid::Block(const Shape& obstacle, float agentRadius, float agentHeight, float stepHeight) {
  // The ends of the capsule's segment sit one radius inside its span. With radius 0.5, height 2
  // and step 0.2 over a floor at 0 they are 0.7 and 1.5, so it covers 0.2 to 2. An agent too short
  // for that becomes a sphere at `bottom`.
  float bottom = corner_.y + stepHeight + agentRadius;
  float top = std::max(corner_.y + agentHeight - agentRadius, bottom);
  Aabb reach = obstacle.Bounds();
  if (reach.max.y < corner_.y + stepHeight || reach.min.y > corner_.y + agentHeight) return;
  // Widened by the radius, since an agent centred outside the obstacle's bounds can still touch
  // it. Clamping may bring in edge cells for an obstacle beyond the grid; Overlap decides about
  // those.
  Cell low = CellAt(reach.min - agentRadius), high = CellAt(reach.max + agentRadius);
  for (int z = low.z; z <= high.z; ++z) {
    for (int x = low.x; x <= high.x; ++x) {
      vec3 centre = CentreOf(IndexOf(x, z));
      Shape agent =
          Shape::Capsule({centre.x, bottom, centre.z}, {centre.x, top, centre.z}, agentRadius);
      if (Overlap(agent, obstacle)) walkable_[IndexOf(x, z)] = 0;
    }
  }
}

vec3 NavGrid::ClosestInCell(vec3 point, Cell cell) const {
  Cell home = CellAt(point);
  if (home.x == cell.x && home.z == cell.z) return Clamp(point);
  // A hair inside, so that the point reads back as this cell and not its neighbour.
  float inset = 1e-3f * cellSize_;
  float x0 = corner_.x + cell.x * cellSize_ + inset, z0 = corner_.z + cell.z * cellSize_ + inset;
  float reach = cellSize_ - 2 * inset;
  return {std::clamp(point.x, x0, x0 + reach), corner_.y, std::clamp(point.z, z0, z0 + reach)};
}

bool NavGrid::NearestWalkable(vec3 point, Cell& found) const {
  // A default-constructed grid has no cells, so no index from CellAt would be valid.
  if (walkable_.empty()) return false;
  Cell home = CellAt(point);
  if (Walkable(IndexOf(home.x, home.z))) {
    found = home;
    return true;
  }
  // Ring by ring; a cell of ring r + 1 lies at least r cells from the point.
  float best = std::numeric_limits<float>::max();
  for (int r = 1; r < std::max(width_, depth_); ++r) {
    for (int dz = -r; dz <= r; ++dz) {
      // The first and last rows of a ring are walked in full, the rows between only at their two
      // ends. For r = 2, dz = -2 visits five cells and dz = 0 visits dx = -2 and 2.
      int dxStep = (dz == -r || dz == r) ? 1 : 2 * r;
      for (int dx = -r; dx <= r; dx += dxStep) {
        Cell cell{home.x + dx, home.z + dz};
        if (!IsWalkable(cell.x, cell.z)) continue;
        float distance = glm::distance(point, ClosestInCell(point, cell));
        if (distance < best) {
          best = distance;
          found = cell;
        }
      }
    }
    // A find in this ring may still lose to the next one. With cells of 0.5, a best of 0.7 in ring
    // 1 exceeds 0.5, so ring 2 is searched too; there 0.7 <= 1 ends it.
    if (best <= r * cellSize_) return true;
  }
  return best < std::numeric_limits<float>::max();
}

bool NavGrid::Project(vec3 point, vec3& onFloor) const {
  Cell cell;
  if (!NearestWalkable(point, cell)) return false;
  onFloor = ClosestInCell(point, cell);
  return true;
}

PathStatus NavGrid::FindPath(vec3 from, vec3 to, std::vector<vec3>& corners) {
  corners.clear();
  Cell startCell, goalCell;
  if (!NearestWalkable(from, startCell) || !NearestWalkable(to, goalCell))
    return PathStatus::kInvalid;
  int start = IndexOf(startCell.x, startCell.z), goal = IndexOf(goalCell.x, goalCell.z);
  int end = Search(start, goal);
  Cell endCell{end % width_, end / width_};
  Smooth(ClosestInCell(from, startCell), ClosestInCell(to, endCell), end, corners);
  // `goal` is already the walkable cell nearest to `to`, so a target on a blocked cell can still
  // give kComplete.
  return end == goal ? PathStatus::kComplete : PathStatus::kPartial;
}

int NavGrid::Search(int start, int goal) {
  // A buffer entry counts only while its stamp equals search_, so raising the number discards the
  // previous search without clearing the arrays. Zero marks untouched cells and must not become a
  // search number.
  if (++search_ == 0) {  // the stamps wrapped: start them afresh
    std::fill(seen_.begin(), seen_.end(), 0);
    std::fill(closed_.begin(), closed_.end(), 0);
    search_ = 1;
  }
  const int goalX = goal % width_, goalZ = goal / width_;
  // For 5 cells on x and 2 on z this gives 5 + 0.414 * 2 = 5.83 cell lengths. It must not exceed
  // the true cost, or a cell could be closed before its shortest way is found.
  auto estimate = [&](int cell) {  // octile distance: exact on an open grid
    int dx = std::abs(cell % width_ - goalX), dz = std::abs(cell / width_ - goalZ);
    return (std::max(dx, dz) + (kDiagonal - 1) * std::min(dx, dz)) * cellSize_;
  };
  // The standard heap keeps the greatest element on top, so the comparison is reversed to pop the
  // lowest estimate.
  auto later = [](const Open& a, const Open& b) { return a.estimate > b.estimate; };
  open_.clear();
  cost_[start] = 0;
  parent_[start] = -1;
  seen_[start] = search_;
  open_.push_back({estimate(start), start});
  int nearest = start;
  float nearestLeft = estimate(start);
  while (!open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), later);
    int cell = open_.back().cell;
    open_.pop_back();
    // A cell is pushed again when a cheaper way to it turns up, and its older entries stay in the
    // heap. The cheapest comes out first; the rest are dropped here.
    if (closed_[cell] == search_) continue;
    closed_[cell] = search_;
    if (cell == goal) return goal;
    if (float left = estimate(cell); left < nearestLeft) {
      nearestLeft = left;
      nearest = cell;
    }
    int x = cell % width_, z = cell / width_;
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dz == 0) continue;
        if (!IsWalkable(x + dx, z + dz)) continue;
        bool diagonal = dx != 0 && dz != 0;
        if (diagonal && (!IsWalkable(x + dx, z) || !IsWalkable(x, z + dz))) continue;
        int next = IndexOf(x + dx, z + dz);
        if (closed_[next] == search_) continue;
        float cost = cost_[cell] + (diagonal ? kDiagonal : 1.f) * cellSize_;
        if (seen_[next] == search_ && cost >= cost_[next]) continue;
        seen_[next] = search_;
        cost_[next] = cost;
        parent_[next] = cell;
        open_.push_back({cost + estimate(next), next});
        std::push_heap(open_.begin(), open_.end(), later);
      }
    }
  }
  // The open list ran dry, so the goal is cut off. This is the reached cell with the least
  // estimate left, or `start` if none came nearer.
  return nearest;
}

void NavGrid::Smooth(vec3 from, vec3 to, int end, std::vector<vec3>& corners) {
  route_.clear();
  for (int cell = end; cell != -1; cell = parent_[cell]) {
    route_.push_back(cell);
  }
  std::reverse(route_.begin(), route_.end());
  // Way points: `from`, the centres of the cells between, `to`. Keep one only where the way
  // point after it cannot be seen from the last corner kept.
  corners.push_back(from);
  for (size_t k = 1; k + 1 < route_.size(); ++k) {
    // In a route of five cells k runs from 1 to 3, and at k = 3 the point after is `to`. A route
    // of one or two cells skips the loop and gives just the two ends.
    vec3 after = k + 2 < route_.size() ? CentreOf(route_[k + 1]) : to;
    if (!HasLineOfSight(corners.back(), after)) corners.push_back(CentreOf(route_[k]));
  }
  corners.push_back(to);
}

bool NavGrid::HasLineOfSight(vec3 from, vec3 to) const {
  if (walkable_.empty()) return false;
  float ax = (from.x - corner_.x) / cellSize_, az = (from.z - corner_.z) / cellSize_;
  float bx = (to.x - corner_.x) / cellSize_, bz = (to.z - corner_.z) / cellSize_;
  Cell cell = CellAt(from), end = CellAt(to);
  if (!Walkable(IndexOf(cell.x, cell.z))) return false;
  float dx = bx - ax, dz = bz - az;
  int stepX = dx > 0 ? 1 : -1, stepZ = dz > 0 ? 1 : -1;
  constexpr float kNever = std::numeric_limits<float>::infinity();
  // Both are fractions of the whole line: acrossX is what one cell on x takes, nextX where the
  // next x border is met. An axis without movement gets infinity, so it is not stepped.
  float acrossX = dx != 0 ? std::abs(1 / dx) : kNever,
        acrossZ = dz != 0 ? std::abs(1 / dz) : kNever;
  float nextX = dx != 0 ? (dx > 0 ? cell.x + 1 - ax : ax - cell.x) * acrossX : kNever;
  float nextZ = dz != 0 ? (dz > 0 ? cell.z + 1 - az : az - cell.z) * acrossZ : kNever;
  // The count bounds the walk should rounding, or a point off the grid, carry it past `end`.
  for (int guard = width_ + depth_ + 2; cell.x != end.x || cell.z != end.z; --guard) {
    if (guard == 0) return false;
    // From (0.5, 0.5) to (3.5, 1.5) in cells, nextX starts at 0.167 and nextZ at 0.5. One x step
    // brings nextX to 0.5 as well: the line passes through the corner at (2, 1), so cells (2, 0)
    // and (1, 1) are checked.
    if (std::abs(nextX - nextZ) < 1e-5f) {
      // Through a corner: both cells beside it must be open, as for a diagonal step.
      if (!IsWalkable(cell.x + stepX, cell.z) || !IsWalkable(cell.x, cell.z + stepZ)) return false;
      cell.x += stepX;
      cell.z += stepZ;
      nextX += acrossX;
      nextZ += acrossZ;
    } else if (nextX < nextZ) {
      cell.x += stepX;
      nextX += acrossX;
    } else {
      cell.z += stepZ;
      nextZ += acrossZ;
    }
    if (!IsWalkable(cell.x, cell.z)) return false;
  }
  return true;
}

}  // namespace engine
