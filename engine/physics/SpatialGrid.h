// The broad phase: square cells over the ground plane (x, z). An item (a physics proxy number)
// sits in every cell its range covers, and cells keep their storage when they empty, so moving
// items around a settled area allocates nothing. Cells are found through a dense table over the
// area in use, or through a hash once that area grows too wide for a table (a collider far
// out), so the world needs no bounds.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

class SpatialGrid {
 public:
  // Cells x0..x1 by z0..z1, both ends included.
  struct Range {
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    bool operator==(const Range&) const = default;
    bool IsEmpty() const { return x1 < x0 || z1 < z0; }
    int64_t CellCount() const { return IsEmpty() ? 0 : int64_t(x1 - x0 + 1) * (z1 - z0 + 1); }
  };

  explicit SpatialGrid(float cellSize);

  float cellSize() const { return cellSize_; }
  int CellOf(float coordinate) const {
    float cell = coordinate * inverseCellSize_;
    if (!(cell > -kCellLimit)) return -kCellBound;  // NaN lands here too
    if (cell > kCellLimit) return kCellBound;
    int truncated = static_cast<int>(cell);
    return truncated - (cell < static_cast<float>(truncated));  // floor, without a library call
  }
  Range RangeOf(const Aabb& box) const {
    return {CellOf(box.min.x), CellOf(box.min.z), CellOf(box.max.x), CellOf(box.max.z)};
  }
  // Every cell that has ever held an item lies inside this range.
  const Range& used() const { return used_; }

  void Insert(uint32_t item, const Range& range);
  void Remove(uint32_t item, const Range& range);
  std::span<const uint32_t> Items(int x, int z) const;

  // Cells that ever held an item are numbered from 0 in the order they first did.
  static constexpr uint32_t kNoCell = UINT32_MAX;
  // Coordinates beyond this many cells from the origin share the outermost cells, so a stray
  // far-away collider cannot overflow the cell numbers.
  static constexpr int kCellBound = 1 << 28;
  uint32_t CellNumber(int x, int z) const {
    if (!dense_) return Find(Key(x, z));
    if (x < window_.x0 || x > window_.x1 || z < window_.z0 || z > window_.z1) return kNoCell;
    return numbers_[DenseSlot(x, z)];
  }
  size_t cellCount() const { return cells_.size(); }
  std::span<const uint32_t> ItemsOf(uint32_t cell) const { return cells_[cell].items; }
  int CellX(uint32_t cell) const { return cells_[cell].x; }
  int CellZ(uint32_t cell) const { return cells_[cell].z; }

 private:
  struct Slot {
    uint64_t key = 0;
    uint32_t cell = kNoCell;
  };
  struct Cell {
    std::vector<uint32_t> items;
    int x, z;
  };

  static constexpr float kCellLimit = kCellBound;

  static uint64_t Key(int x, int z) { return uint64_t(uint32_t(x)) << 32 | uint32_t(z); }
  size_t Home(uint64_t key) const;
  uint32_t Find(uint64_t key) const;
  std::vector<uint32_t>& CellAt(int x, int z);
  void Grow();
  void Cover(int x, int z);  // widens the dense table to hold the cell, or gives it up
  size_t DenseSlot(int x, int z) const {
    return size_t(z - window_.z0) * size_t(window_.x1 - window_.x0 + 1) + size_t(x - window_.x0);
  }

  float cellSize_, inverseCellSize_;
  std::vector<Slot> slots_;  // open addressing, a power of two in size
  std::vector<Cell> cells_;
  Range used_;
  bool dense_ = true;
  Range window_;                   // the cells the dense table covers
  std::vector<uint32_t> numbers_;  // the dense table: cell numbers over window_, row by row
};

}  // namespace engine
