#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
constexpr int64_t kMostDenseCells = 1 << 22;  // 16 MiB of table
constexpr int kDenseMargin = 16;              // cells added beyond a new one, to grow seldom
constexpr int64_t kSmallTable = 1 << 16;      // 256 KiB of table
// Emptied cells are released once there are this many and as many as there are cells that
// hold items: at most that many wait, and the walk over the cells that follows (Narrow) is
// spread over the emptyings that made it due.
constexpr size_t kEmptiedBeforeRelease = 64;

SpatialGrid::Range Widened(SpatialGrid::Range range, int by) {
  if (range.IsEmpty()) return range;
  return {std::max(range.x0 - by, -SpatialGrid::kCellBound),
          std::max(range.z0 - by, -SpatialGrid::kCellBound),
          std::min(range.x1 + by, SpatialGrid::kCellBound),
          std::min(range.z1 + by, SpatialGrid::kCellBound)};
}

SpatialGrid::Range Including(SpatialGrid::Range range, int x, int z) {
  if (range.IsEmpty()) return {x, z, x, z};
  return {std::min(range.x0, x), std::min(range.z0, z), std::max(range.x1, x),
          std::max(range.z1, z)};
}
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
  for (size_t i = Home(key);; i = Next(i)) {
    const Slot& slot = slots_[i];
    if (slot.cell == kNoCell || slot.key == key) return slot.cell;
  }
}

void SpatialGrid::Table(const Range& window) {
  if (window.CellCount() > kMostDenseCells) {
    dense_ = false;
    window_ = {};
    numbers_ = {};
    return;
  }
  dense_ = true;
  window_ = window;
  numbers_ = std::vector<uint32_t>(static_cast<size_t>(window.CellCount()), kNoCell);
  for (uint32_t cell = 0; cell < cells_.size(); ++cell)
    if (!cells_[cell].spare) numbers_[DenseSlot(cells_[cell].x, cells_[cell].z)] = cell;
}

void SpatialGrid::Cover(int x, int z) {
  if (!dense_ || window_.Contains(x, z)) return;
  Range wider = window_.IsEmpty() ? Range{x, z, x, z} : window_;
  // Half as wide again beyond the new cell (and a margin), so that a steady drift outwards
  // makes the table anew only now and then.
  auto widen = [](int& low, int& high, int at) {
    const int margin = std::max(kDenseMargin, (high - low) / 2);
    if (at < low) low = std::max(at - margin, -kCellBound);
    if (at > high) high = std::min(at + margin, kCellBound);
  };
  widen(wider.x0, wider.x1, x);
  widen(wider.z0, wider.z1, z);
  Table(wider);
}

void SpatialGrid::Narrow() {
  used_ = {};
  for (const Cell& cell : cells_)
    if (cell.count) used_ = Including(used_, cell.x, cell.z);
  const Range needed = Widened(used_, kDenseMargin);
  // A large table more than four times as wide as the cells need (things went far and came
  // back), or a hash where a table fits again, is made anew. A small one stays: it costs
  // little, and things that come and go near its edge would only make it again and again.
  if (dense_ ? window_.CellCount() > std::max(kSmallTable, 4 * needed.CellCount())
             : needed.CellCount() <= kMostDenseCells)
    Table(needed);
}

uint32_t SpatialGrid::CellAt(int x, int z) {
  if (uint32_t cell = CellNumber(x, z); cell != kNoCell) return cell;
  uint32_t cell;
  if (spare_.empty()) {
    cell = static_cast<uint32_t>(cells_.size());
    cells_.emplace_back();
    spills_.emplace_back();
    // The lists of released and emptied cells never outgrow the cells: room for them is made
    // now, while cells are new, so that emptying and filling them later allocates nothing.
    if (spare_.capacity() < cells_.capacity()) {
      spare_.reserve(cells_.capacity());
      emptied_.reserve(kEmptiedBeforeRelease + cells_.capacity());
    }
  } else {
    cell = spare_.back();
    spare_.pop_back();
    cells_[cell].spare = false;
  }
  cells_[cell].x = x;
  cells_[cell].z = z;
  size_t i = Home(Key(x, z));
  while (slots_[i].cell != kNoCell) i = Next(i);
  slots_[i] = {Key(x, z), cell};
  if (cellCount() * 2 > slots_.size()) Grow();
  Cover(x, z);
  if (dense_) numbers_[DenseSlot(x, z)] = cell;
  used_ = Including(used_, x, z);
  return cell;
}

void SpatialGrid::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old) {
    if (slot.cell == kNoCell) continue;
    size_t i = Home(slot.key);
    while (slots_[i].cell != kNoCell) i = Next(i);
    slots_[i] = slot;
  }
}

// Linear probing without tombstones: the entries after the hole that may move into it do.
void SpatialGrid::Unhash(uint64_t key) {
  size_t hole = Home(key);
  while (slots_[hole].key != key || slots_[hole].cell == kNoCell) hole = Next(hole);
  for (size_t i = Next(hole); slots_[i].cell != kNoCell; i = Next(i)) {
    const size_t home = Home(slots_[i].key);
    // The entry may fill the hole unless its home lies cyclically in (hole, i].
    const bool stays = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
    if (stays) continue;
    slots_[hole] = slots_[i];
    hole = i;
  }
  slots_[hole] = {};
}

void SpatialGrid::Release(uint32_t cell) {
  Cell& released = cells_[cell];  // its spill keeps its storage for the next new cell
  Unhash(Key(released.x, released.z));
  if (dense_) numbers_[DenseSlot(released.x, released.z)] = kNoCell;
  released.spare = true;
  spare_.push_back(cell);
}

void SpatialGrid::ReleaseEmptied() {
  for (uint32_t cell : emptied_)  // some filled again, some listed twice
    if (cells_[cell].count == 0 && !cells_[cell].spare) Release(cell);
  emptied_.clear();
  Narrow();
}

void SpatialGrid::Move(uint32_t item, const Range& from, const Range& to, bool moving) {
  assert(item <= Entry::kItem && "SpatialGrid: too many items");
  for (int z = from.z0; z <= from.z1; ++z)
    for (int x = from.x0; x <= from.x1; ++x)
      if (!to.Contains(x, z)) Take(item, x, z);
  for (int z = to.z0; z <= to.z1; ++z) {
    for (int x = to.x0; x <= to.x1; ++x) {
      const Entry entry = EntryOf(item, to, x, z, moving);
      const uint32_t cell = from.Contains(x, z) ? CellNumber(x, z) : kNoCell;
      if (cell == kNoCell) {
        Add(CellAt(x, z), entry);
        continue;
      }
      // Kept: its first column or row may have moved, and whether it moves may have changed.
      Entry& kept = Entries(cell)[IndexOf(cell, item)];
      cells_[cell].moving += entry.moving() - kept.moving();
      kept = entry;
    }
  }
}

uint32_t SpatialGrid::IndexOf(uint32_t cell, uint32_t item) const {
  const Entry* entries = Entries(cell);
  uint32_t k = 0;
  while (k < cells_[cell].count && entries[k].item() != item) ++k;
  assert(k < cells_[cell].count && "SpatialGrid: an item sought in a cell that does not hold it");
  return k;
}

void SpatialGrid::Add(uint32_t cell, Entry entry) {
  Cell& c = cells_[cell];
  std::vector<Entry>& spill = spills_[cell];
  if (c.count == kInline) spill.assign(c.entries, c.entries + kInline);  // all move beside
  if (c.count >= kInline)
    spill.push_back(entry);
  else
    c.entries[c.count] = entry;
  ++c.count;
  c.moving += entry.moving();
}

void SpatialGrid::Take(uint32_t item, int x, int z) {
  const uint32_t cell = CellNumber(x, z);
  assert(cell != kNoCell && "SpatialGrid: an item taken from a cell that holds nothing");
  if (cell == kNoCell) return;
  const uint32_t k = IndexOf(cell, item);
  Cell& c = cells_[cell];
  if (k == c.count) return;
  Entry* entries = Entries(cell);
  c.moving -= entries[k].moving();
  entries[k] = entries[c.count - 1];
  --c.count;
  std::vector<Entry>& spill = spills_[cell];
  if (c.count >= kInline) {
    spill.pop_back();
    if (c.count == kInline) {  // few enough to move back in
      std::copy(spill.begin(), spill.end(), c.entries);
      spill.clear();
    }
  }
  if (c.count > 0) return;
  emptied_.push_back(cell);
  // Listed (some twice) at least as many as there are cells that still hold items, and a few.
  if (2 * emptied_.size() >= kEmptiedBeforeRelease + cellCount()) ReleaseEmptied();
}

}  // namespace engine
