#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "engine/physics/SpatialGrid.h"

using namespace engine;
using Range = SpatialGrid::Range;

namespace {

// Every item of every cell of the range, as (item, cell x, cell z).
std::set<std::tuple<uint32_t, int, int>> Entries(const SpatialGrid& grid, const Range& range) {
  std::set<std::tuple<uint32_t, int, int>> found;
  grid.ForEachEntry(range, [&](int x, int z, SpatialGrid::Entry e) {
    EXPECT_TRUE(found.emplace(e.item(), x, z).second) << "item " << e.item() << " twice";
  });
  return found;
}

// The cells where each pair of items of the range would be taken: exactly one for every pair
// whose ranges meet.
std::map<std::pair<uint32_t, uint32_t>, int> PairCells(const SpatialGrid& grid,
                                                       const Range& range) {
  std::map<std::pair<uint32_t, uint32_t>, int> taken;
  for (int z = range.z0; z <= range.z1; ++z)
    for (int x = range.x0; x <= range.x1; ++x)
      grid.ForEachEntry({x, z, x, z}, [&](int, int, SpatialGrid::Entry a) {
        grid.ForEachEntry({x, z, x, z}, [&](int, int, SpatialGrid::Entry b) {
          if (a.item() < b.item() && SpatialGrid::Entry{a.bits | b.bits}.FirstCellOfBoth())
            ++taken[{a.item(), b.item()}];
        });
      });
  return taken;
}

TEST(SpatialGridTest, ItemsSitInEveryCellOfTheirRangeAndMoveWithIt) {
  SpatialGrid grid(2);
  EXPECT_EQ(grid.RangeOf({{-0.5f, 0, 1}, {3.9f, 5, 4}}), (Range{-1, 0, 1, 2}));
  grid.Insert(0, {0, 0, 1, 1}, false);
  grid.Insert(1, {1, 1, 1, 1}, true);
  EXPECT_EQ(grid.cellCount(), 4u);
  EXPECT_EQ(Entries(grid, {-5, -5, 5, 5}).size(), 5u);
  grid.Move(0, {0, 0, 1, 1}, {1, 0, 2, 1}, false);  // a column along
  EXPECT_EQ(Entries(grid, {-5, -5, 5, 5}),
            (std::set<std::tuple<uint32_t, int, int>>{
                {0, 1, 0}, {0, 2, 0}, {0, 1, 1}, {0, 2, 1}, {1, 1, 1}}));
  grid.Move(1, {1, 1, 1, 1}, {1, 1, 1, 1}, false);  // it stops moving where it is
  grid.ForEachEntry({1, 1, 1, 1}, [](int, int, SpatialGrid::Entry e) { EXPECT_FALSE(e.moving()); });
  grid.Remove(0, {1, 0, 2, 1});
  grid.Remove(1, {1, 1, 1, 1});
  EXPECT_TRUE(Entries(grid, {-5, -5, 5, 5}).empty());
}

TEST(SpatialGridTest, APairIsTakenInTheFirstCellBothCoverAfterEveryMove) {
  struct Case {
    Range a, b;
  } cases[] = {
      {{0, 0, 1, 1}, {1, 1, 2, 2}},   // one corner cell shared
      {{0, 0, 3, 0}, {2, -2, 2, 4}},  // a cross
      {{0, 0, 2, 2}, {1, 1, 1, 1}},   // one inside the other
      {{-3, -3, 4, 4}, {-3, 4, -3, 5}},
  };
  for (const Case& c : cases) {
    SpatialGrid grid(1);
    grid.Insert(0, c.a, true);
    grid.Insert(1, c.b, false);
    EXPECT_EQ(PairCells(grid, {-9, -9, 9, 9}),
              (std::map<std::pair<uint32_t, uint32_t>, int>{{{0, 1}, 1}}));
    // Moved by a cell each way and back: the kept cells learn where the range begins now.
    Range moved = c.a;
    for (auto [dx, dz] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
      const Range next{moved.x0 + dx, moved.z0 + dz, moved.x1 + dx, moved.z1 + dz};
      grid.Move(0, moved, next, true);
      moved = next;
      const auto taken = PairCells(grid, {-9, -9, 9, 9});
      for (const auto& [pair, count] : taken) EXPECT_EQ(count, 1);
    }
  }
}

TEST(SpatialGridTest, ACrowdedCellHoldsEveryItemAndGivesThemUpAgain) {
  SpatialGrid grid(2);
  for (uint32_t item = 0; item < 40; ++item) grid.Insert(item, {0, 0, 0, 0}, item % 3 == 0);
  EXPECT_EQ(Entries(grid, {0, 0, 0, 0}).size(), 40u);
  for (uint32_t item = 0; item < 40; item += 2) grid.Remove(item, {0, 0, 0, 0});
  std::set<std::tuple<uint32_t, int, int>> odd;
  for (uint32_t item = 1; item < 40; item += 2) odd.emplace(item, 0, 0);
  EXPECT_EQ(Entries(grid, {0, 0, 0, 0}), odd);
}

// A long session: a crowd walks far off and back, and one of them strays very far (where the
// cells are found through a hash). The grid keeps only the cells of where they are now, and
// finds them as before.
TEST(SpatialGridTest, CellsThatEmptyAreReleasedSoWanderingLeavesNoTrail) {
  SpatialGrid grid(2);
  auto cellOf = [](uint32_t item, int dx, int dz) {
    const int x = static_cast<int>(item % 10) + dx, z = static_cast<int>(item / 10) + dz;
    return Range{x, z, x, z};
  };
  for (uint32_t item = 0; item < 100; ++item) grid.Insert(item, cellOf(item, 0, 0), true);
  const Range home{0, 0, 9, 9};
  int dx = 0, dz = 0;
  auto walk = [&](int stepX, int stepZ, int steps) {
    for (int step = 0; step < steps; ++step) {
      for (uint32_t item = 0; item < 100; ++item)
        grid.Move(item, cellOf(item, dx, dz), cellOf(item, dx + stepX, dz + stepZ), true);
      dx += stepX;
      dz += stepZ;
    }
  };
  walk(1, 0, 300);
  walk(0, 1, 300);
  const Range far{1 << 27, 1 << 27, 1 << 27, 1 << 27};
  grid.Move(0, cellOf(0, dx, dz), far, true);
  EXPECT_EQ(Entries(grid, far).size(), 1u);
  grid.Move(0, far, cellOf(0, dx, dz), true);
  walk(-1, -1, 300);
  EXPECT_EQ(Entries(grid, home).size(), 100u);
  EXPECT_LE(grid.cellCount(), 2 * 100u + 64) << "released in batches, none left behind";
  EXPECT_TRUE(Entries(grid, {-9, -9, 400, 400}) == Entries(grid, home));
  for (int i = 0; i < 300; ++i) {  // enough emptyings at home for the next batch
    grid.Move(0, {0, 0, 0, 0}, {1, 0, 1, 0}, true);
    grid.Move(0, {1, 0, 1, 0}, {0, 0, 0, 0}, true);
  }
  EXPECT_EQ(grid.used(), home) << "the range in use narrows back";
}

}  // namespace
