/*
 * Files an item under every ground cell its range covers, and finds a cell from its coordinates.
 * cells_ owns the item lists; slots_ hashes coordinates to cell numbers for every cell, and
 * numbers_ repeats those numbers in a flat table while dense_ is true. CellAt creates cells and
 * keeps all three in step.
 */
#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr int64_t kMostDenseCells = 1 << 22;  // 16 MiB of table
constexpr int kDenseMargin = 16;              // cells added beyond a new one, to grow seldom
}  // namespace

SpatialGrid::SpatialGrid(float cellSize)
    : cellSize_(cellSize), inverseCellSize_(1.f / cellSize), slots_(1024) {
  assert(cellSize > 0 && "SpatialGrid needs a positive cell size");
}

size_t SpatialGrid::Home(uint64_t key) const {
  // x is the key's high half and z the low one; the multiply carries z into the bits kept, so
  // cells differing only in z spread out. The mask needs a power-of-two size.
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

uint32_t SpatialGrid::Find(uint64_t key) const {
  for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
    const Slot& slot = slots_[i];
    if (slot.cell == kNoCell || slot.key == key) return slot.cell;
  }
}

void SpatialGrid::Cover(int x, int z) {
  if (!dense_) return;
  if (x >= window_.x0 && x <= window_.x1 && z >= window_.z0 && z <= window_.z1) return;
  Range wider = window_.IsEmpty() ? Range{x, z, x, z} : window_;
  auto widen = [](int& low, int& high, int at) {
    // Only the side passed grows: with x 0..0, a cell at 1 widens the window to 0..17, so that
    // side next grows at 18.
    if (at < low) low = std::max(at - kDenseMargin, -kCellBound);
    if (at > high) high = std::min(at + kDenseMargin, kCellBound);
  };
  widen(wider.x0, wider.x1, x);
  widen(wider.z0, wider.z1, z);
  if (wider.CellCount() > kMostDenseCells) {
    // The hash already knows every cell, so lookups just switch to it; dense_ does not turn true
    // again.
    dense_ = false;
    numbers_ = {};
    return;
  }
  window_ = wider;
  numbers_.assign(static_cast<size_t>(window_.CellCount()), kNoCell);
  // A new window changes where each cell's number sits, so all are written again.
  for (uint32_t cell = 0; cell < cells_.size(); ++cell)
    numbers_[DenseSlot(cells_[cell].x, cells_[cell].z)] = cell;
}

// The reference lasts only until another cell is added, which may move cells_.
std::vector<uint32_t>& SpatialGrid::CellAt(int x, int z) {
  if (uint32_t cell = CellNumber(x, z); cell != kNoCell) return cells_[cell].items;
  uint64_t key = Key(x, z);
  size_t i = Home(key);
  for (; slots_[i].cell != kNoCell; i = (i + 1) & (slots_.size() - 1))
    if (slots_[i].key == key) return cells_[slots_[i].cell].items;
  slots_[i] = {key, static_cast<uint32_t>(cells_.size())};
  cells_.push_back({{}, x, z});
  Cover(x, z);
  // Cover returns early for a cell already inside the window, so its number is written here,
  // before Grow makes i stale.
  if (dense_) numbers_[DenseSlot(x, z)] = slots_[i].cell;
  used_ = used_.IsEmpty() ? Range{x, z, x, z}
                          : Range{std::min(used_.x0, x), std::min(used_.z0, z),
                                  std::max(used_.x1, x), std::max(used_.z1, z)};
  // At least half the slots stay empty so that every probe ends: the 513th cell doubles 1024 slots
  // to 2048.
  if (cells_.size() * 2 > slots_.size()) Grow();
  return cells_.back().items;
}

void SpatialGrid::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old) {
    if (slot.cell == kNoCell) continue;
    size_t i = Home(slot.key);
    while (slots_[i].cell != kNoCell) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = slot;
  }
}

void SpatialGrid::Insert(uint32_t item, const Range& range) {
  for (int z = range.z0; z <= range.z1; ++z)
    for (int x = range.x0; x <= range.x1; ++x) CellAt(x, z).push_back(item);
}

void SpatialGrid::Remove(uint32_t item, const Range& range) {
  for (int z = range.z0; z <= range.z1; ++z) {
    for (int x = range.x0; x <= range.x1; ++x) {
      std::vector<uint32_t>& items = CellAt(x, z);
      // The last item fills the gap, so order within a cell is not kept.
      auto it = std::find(items.begin(), items.end(), item);
      assert(it != items.end() && "SpatialGrid::Remove of an item not in the cell");
      if (it == items.end()) continue;
      *it = items.back();
      items.pop_back();
    }
  }
}

std::span<const uint32_t> SpatialGrid::Items(int x, int z) const {
  uint32_t cell = CellNumber(x, z);
  if (cell == kNoCell) return {};
  return cells_[cell].items;
}

}  // namespace engine
