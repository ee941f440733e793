/*
 * Checks path finding and cell blocking on small grids of unit cells. Each test builds its own
 * grid, closes cells through SetWalkable or Block where it needs to, then compares path corners,
 * projected points or the count of blocked cells. Cell (x, z) covers x to x + 1 and z to z + 1, so
 * its centre lies at the halves.
 */
#include <gtest/gtest.h>

#include "engine/nav/NavGrid.h"

using namespace engine;

namespace {

// A 20 x 20 floor of unit cells from (0, 0) to (20, 20).
NavGrid OpenFloor() { return NavGrid({0, 0, 0}, 20, 20, 1); }

float Length(const std::vector<vec3>& corners) {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

TEST(NavGridTest, AnOpenFloorGivesOneStraightLine) {
  NavGrid grid = OpenFloor();
  std::vector<vec3> corners;
  // The start is given 3 above the floor; the first corner comes back at height 0.
  EXPECT_EQ(grid.FindPath({2.5f, 3, 2.5f}, {17.2f, 0, 11.9f}, corners), PathStatus::kComplete);
  EXPECT_EQ(corners, (std::vector<vec3>{{2.5f, 0, 2.5f}, {17.2f, 0, 11.9f}}));
}

TEST(NavGridTest, APathGoesAroundAWallThroughItsGapAndIsPulledStraight) {
  NavGrid grid = OpenFloor();
  for (int z = 0; z < 16; ++z) grid.SetWalkable(10, z, false);  // open from z = 16 up
  std::vector<vec3> corners;
  vec3 from{5.5f, 0, 5.5f}, to{15.5f, 0, 5.5f};
  ASSERT_EQ(grid.FindPath(from, to, corners), PathStatus::kComplete);
  EXPECT_EQ(corners.front(), from);
  EXPECT_EQ(corners.back(), to);
  for (size_t i = 1; i < corners.size(); ++i)
    EXPECT_TRUE(grid.HasLineOfSight(corners[i - 1], corners[i])) << "leg " << i;
  // The shortest way bends twice, at the two corners of the wall's end; corners at cell
  // centres cost it less than two cells.
  EXPECT_EQ(corners.size(), 4u);
  // From (5.5, 5.5) to the wall's end at (10, 16) is about 11.42, the way down on the far side is
  // the same, and the 1 crosses the wall's thickness: about 23.85 in all.
  float shortest = 2 * glm::distance(vec2(5.5f, 5.5f), vec2(10, 16)) + 1;
  EXPECT_GT(Length(corners), shortest);
  EXPECT_LT(Length(corners), shortest + 2);
}

TEST(NavGridTest, AnUnreachableGoalGivesAPathToTheNearestReachablePoint) {
  NavGrid grid = OpenFloor();
  for (int i = 12; i <= 16; ++i) {  // a closed pen around the cells 13..15
    grid.SetWalkable(i, 12, false);
    grid.SetWalkable(i, 16, false);
    grid.SetWalkable(12, i, false);
    grid.SetWalkable(16, i, false);
  }
  std::vector<vec3> corners;
  EXPECT_EQ(grid.FindPath({2.5f, 0, 14.5f}, {14.5f, 0, 14.5f}, corners), PathStatus::kPartial);
  // The pen's west wall is column 12, so its near face lies at x = 12, straight across from the
  // start.
  EXPECT_NEAR(corners.back().x, 12, 1e-3f) << "stops at the pen's wall";
  EXPECT_NEAR(corners.back().z, 14.5f, 1e-3f);
}

TEST(NavGridTest, PointsProjectToTheNearestWalkableFloor) {
  NavGrid grid = OpenFloor();
  for (int x = 8; x < 12; ++x)
    for (int z = 8; z < 12; ++z) grid.SetWalkable(x, z, false);
  struct Case {
    const char* what;
    vec3 point, expected;
  } cases[] = {
      {"on open floor, above it", {3.25f, 4, 7.5f}, {3.25f, 0, 7.5f}},
      {"inside the block, near its west side", {8.5f, 0, 9.5f}, {8, 0, 9.5f}},
      {"inside the block, near its north side", {10.5f, 0, 11.7f}, {10.5f, 0, 12}},
      {"off the floor", {-3, 0, 25}, {0, 0, 20}},
  };
  for (const Case& c : cases) {
    vec3 onFloor;
    ASSERT_TRUE(grid.Project(c.point, onFloor)) << c.what;
    EXPECT_NEAR(glm::distance(onFloor, c.expected), 0, 0.01f) << c.what;
  }
  NavGrid walled({0, 0, 0}, 1, 1, 1);
  walled.SetWalkable(0, 0, false);
  vec3 onFloor;
  std::vector<vec3> corners;
  // With its one cell closed the grid has no floor to project onto, so a path is invalid rather
  // than partial.
  EXPECT_FALSE(walled.Project({0.5f, 0, 0.5f}, onFloor));
  EXPECT_EQ(walled.FindPath({0.5f, 0, 0.5f}, {0.2f, 0, 0.2f}, corners), PathStatus::kInvalid);
}

TEST(NavGridTest, ObstaclesBlockTheCellsAnAgentWouldTouch) {
  struct Case {
    const char* what;
    Shape obstacle;
    int blocked;  // cells of the row z = 10 that end up blocked, out of 20
  } cases[] = {
      // 2 wide, widened by the 0.5 radius on each side: centres 8.5..11.5.
      {"a crate", Shape::Box({10, 1, 10.5f}, glm::mat3(1), {1, 1, 1}), 4},
      {"a kerb lower than a step", Shape::Box({10, 0.05f, 10.5f}, glm::mat3(1), {1, 0.05f, 1}), 0},
      {"a sign above the heads", Shape::Box({10, 3, 10.5f}, glm::mat3(1), {1, 0.5f, 1}), 0},
      {"a post", Shape::Sphere({10.5f, 1, 10.5f}, 0.3f), 1},
  };
  for (const Case& c : cases) {
    NavGrid grid = OpenFloor();
    // The numbers are the agent's radius, height and step. The kerb's top at 0.1 is under the 0.2
    // step, the sign's underside at 2.5 is over the height of 2, and the post reaches 0.3 + 0.5 =
    // 0.8, short of the next centre 1 away.
    grid.Block(c.obstacle, 0.5f, 2, 0.2f);
    int blocked = 0;
    for (int x = 0; x < 20; ++x) blocked += !grid.IsWalkable(x, 10);
    EXPECT_EQ(blocked, c.blocked) << c.what;
  }
}

}  // namespace
