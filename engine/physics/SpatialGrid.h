// The broad phase: square cells over the ground plane (x, z). An item (a physics proxy number)
// sits in every cell its range covers, as an entry that also says whether the item moves and
// whether the cell begins the item's range across (x) and along (z): the pair search settles
// most candidates from the entry alone, without reading the item.
//
// Only cells that hold items exist, and those emptied lately: they are released in batches
// (a cell emptied and filled again at once costs nothing), and their storage waits for the next
// new cell, so moving items around a settled area allocates nothing and a long session keeps
// only the cells of where things are now. A cell keeps its entries in itself (one cache
// line) while they are few, beside it when they are more; the cells lie in one array, which the
// pair search reads in order, and it knows how many movers each holds. Cells are found through
// a dense table over the area in use, or through a hash once that area grows too wide for a
// table (a collider far out), so the world needs no bounds.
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
    bool Contains(int x, int z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
  };

  // An item in one cell.
  struct Entry {
    static constexpr uint32_t kMoving = 1u << 31, kFirstColumn = 1u << 30, kFirstRow = 1u << 29;
    static constexpr uint32_t kItem = kFirstRow - 1;  // items are numbered below this
    uint32_t bits = 0;
    uint32_t item() const { return bits & kItem; }
    bool moving() const { return bits & kMoving; }
    // For two entries of a cell merged (their bits or'ed): the cell is the first both cover,
    // where one of them begins across (its lowest x) and one along (its lowest z).
    bool FirstCellOfBoth() const {
      return (bits & (kFirstColumn | kFirstRow)) == (kFirstColumn | kFirstRow);
    }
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
  // Whether RangeOf(box) is `range`, tested in cell units without working the cells out: what
  // most steps ask of most colliders, which stay within their cells.
  bool Holds(const Range& range, const Aabb& box) const {
    auto within = [this](float coordinate, int cell) {
      const float at = coordinate * inverseCellSize_, low = static_cast<float>(cell);
      return at >= low && at < low + 1;
    };
    return within(box.min.x, range.x0) && within(box.min.z, range.z0) &&
           within(box.max.x, range.x1) && within(box.max.z, range.z1);
  }
  // A range that holds every cell with items: it grows with them at once and narrows again as
  // cells are released (worked out anew after a number of releases, so a step stays cheap).
  const Range& used() const { return used_; }

  void Insert(uint32_t item, const Range& range, bool moving) { Move(item, {}, range, moving); }
  void Remove(uint32_t item, const Range& range) { Move(item, range, {}, false); }
  // Takes the item out of the cells of `from` that `to` leaves, puts it in those `to` adds, and
  // brings the entries of the cells both hold up to date.
  void Move(uint32_t item, const Range& from, const Range& to, bool moving);
  // Calls visit(x, z, entry) for every entry of every cell of the range, row by row.
  template <class Visit>
  void ForEachEntry(const Range& range, Visit&& visit) const;
  // Calls visit(entries) for every cell that holds a moving item and another.
  template <class Visit>
  void ForEachCellWithMovers(Visit&& visit) const;
  // The cells that hold items now, and those emptied since the last batch of releases (at most
  // as many again, and a few).
  size_t cellCount() const { return cells_.size() - spare_.size(); }

  // Coordinates beyond this many cells from the origin share the outermost cells, so a stray
  // far-away collider cannot overflow the cell numbers.
  static constexpr int kCellBound = 1 << 28;

 private:
  static constexpr uint32_t kNoCell = UINT32_MAX;
  static constexpr uint32_t kInline = 11;  // entries a cell holds in itself: 64 bytes in all
  struct Slot {
    uint64_t key = 0;
    uint32_t cell = kNoCell;
  };
  struct Cell {
    Entry entries[kInline];  // while count <= kInline; spills_ holds them all beyond
    uint32_t count = 0;
    uint32_t moving = 0;  // entries of moving items
    int x = 0, z = 0;
    bool spare = false;  // released: in no lookup, waiting to be another cell
  };

  static constexpr float kCellLimit = kCellBound;

  static uint64_t Key(int x, int z) { return uint64_t(uint32_t(x)) << 32 | uint32_t(z); }
  static Entry EntryOf(uint32_t item, const Range& range, int x, int z, bool moving) {
    return {item | (moving ? Entry::kMoving : 0) | (x == range.x0 ? Entry::kFirstColumn : 0) |
            (z == range.z0 ? Entry::kFirstRow : 0)};
  }
  size_t Home(uint64_t key) const;
  size_t Next(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }
  uint32_t Find(uint64_t key) const;
  uint32_t CellNumber(int x, int z) const {
    if (!dense_) return Find(Key(x, z));
    if (!window_.Contains(x, z)) return kNoCell;
    return numbers_[DenseSlot(x, z)];
  }
  const Entry* Entries(uint32_t cell) const {
    return cells_[cell].count <= kInline ? cells_[cell].entries : spills_[cell].data();
  }
  Entry* Entries(uint32_t cell) {
    return cells_[cell].count <= kInline ? cells_[cell].entries : spills_[cell].data();
  }
  uint32_t IndexOf(uint32_t cell, uint32_t item) const;  // of the item's entry in the cell
  uint32_t CellAt(int x, int z);                         // made if it does not exist
  void Add(uint32_t cell, Entry entry);
  void Take(uint32_t item, int x, int z);
  void Release(uint32_t cell);
  void ReleaseEmptied();  // the emptied cells still empty, then Narrow
  void Unhash(uint64_t key);
  void Grow();
  void Cover(int x, int z);  // widens the dense table to hold the cell, or gives it up
  void Narrow();             // used_ from the cells again; a dense table no wider than needed
  void Table(const Range& window);  // the dense table over `window`, or none if it is too wide
  size_t DenseSlot(int x, int z) const {
    return size_t(z - window_.z0) * size_t(window_.x1 - window_.x0 + 1) + size_t(x - window_.x0);
  }

  float cellSize_, inverseCellSize_;
  std::vector<Slot> slots_;  // open addressing, a power of two in size
  std::vector<Cell> cells_;
  std::vector<std::vector<Entry>> spills_;  // by cell: its entries beyond kInline
  std::vector<uint32_t> spare_;             // released cells, their storage kept for new ones
  std::vector<uint32_t> emptied_;           // cells that emptied since the last release
  Range used_;
  bool dense_ = true;
  Range window_;                   // the cells the dense table covers
  std::vector<uint32_t> numbers_;  // the dense table: cell numbers over window_, row by row
};

template <class Visit>
void SpatialGrid::ForEachEntry(const Range& range, Visit&& visit) const {
  for (int z = range.z0; z <= range.z1; ++z) {
    // A row of the dense table is read in one run; elsewhere each cell is looked up.
    const bool tabled = dense_ && z >= window_.z0 && z <= window_.z1;
    const uint32_t* row = tabled ? numbers_.data() + DenseSlot(window_.x0, z) : nullptr;
    for (int x = range.x0; x <= range.x1; ++x) {
      uint32_t number;
      if (row)
        number = x >= window_.x0 && x <= window_.x1 ? row[x - window_.x0] : kNoCell;
      else
        number = CellNumber(x, z);
      if (number == kNoCell) continue;
      const Entry* entries = Entries(number);
      for (uint32_t k = 0; k < cells_[number].count; ++k) visit(x, z, entries[k]);
    }
  }
}

template <class Visit>
void SpatialGrid::ForEachCellWithMovers(Visit&& visit) const {
  for (uint32_t number = 0; number < cells_.size(); ++number) {
    const Cell& cell = cells_[number];
    if (cell.moving && cell.count > 1) visit(std::span<const Entry>(Entries(number), cell.count));
  }
}

}  // namespace engine
