/*
 * Runs a sardine spawner over a pond and follows its stock as the level rises, fish are caught or
 * destroyed, and time passes. Raising CurrentLevel past the spawn level and then the unlock level
 * brings one half of the stock each, within the assignment itself; after that a timer adds one
 * missing fish per interval. Spawner fields have to be set between MakeSpawner and the first
 * frame, when spawning can begin. The list of the spawner and the children of its object are
 * counted separately, since a fish can leave one before the other.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "game/catching/FishSpawner.h"
#include "tests/game/catching/FishFixture.h"

using namespace engine;
using namespace game_test;

namespace {

// The catcher is made by its member initializer, before the constructor body adds the water and
// the area. The world owns it, and the reference is good for as long as its object lives.
struct FishSpawnerTest : FishFixture {
  FishSpawnerTest() {
    Water({0, 0}, {20, 20});
    area = &Area({0, 0, 0}, {6, 4});
  }
  // A spawner of sardines, placed in the scene before its first frame.
  FishSpawner& MakeSpawner(int count, int spawnLevel, int unlockLevel,
                           Vector2Int interval = {3, 4}) {
    GameObject& object = world.CreateObject("Spawner");
    object.transform().SetPosition({0, -0.2f, 0});
    auto& spawner = object.AddComponent<FishSpawner>();
    spawner.spawnCount = count;
    spawner.spawnLevel = spawnLevel;
    spawner.unlockLevel = unlockLevel;
    spawner.spawnDurationRange = interval;
    spawner.walkArea = area;
    // Fish are parented to the spawner's own object, which is what lets LiveFish count them as its
    // children.
    spawner.fishParent = &object;
    spawner.fishPrefab = &Assets::LoadTemplate("Fish_Sardine");
    return spawner;
  }
  int LiveFish(const FishSpawner& spawner) const {
    return static_cast<int>(spawner.transform().ChildCount());
  }
  // Catches a fish of the spawner at once (a catch of no duration).
  void CatchOne(FishSpawner& spawner) {
    // Needs a non-empty list whose first entry is a live Fish, as neither is checked. With no
    // duration the catch completes inside Enter, so the fish is off the list before it is
    // destroyed.
    auto* fish = dynamic_cast<Fish*>(spawner.spawnedFishs.front().Get());
    fish->catchDuration = 0;
    catcher.Enter(*fish);
    Destroy(fish->gameObject());  // as the catcher's flight does, later
  }
  GameObject* area = nullptr;
  TestCatcher& catcher = world.CreateObject("catcher").AddComponent<TestCatcher>();
};

TEST_F(FishSpawnerTest, TheLevelBringsTheTwoHalvesAndThenRefillsOnePerInterval) {
  FishSpawner& spawner = MakeSpawner(5, 2, 3);
  Frames(1);
  EXPECT_EQ(spawner.spawnedFishs.size(), 0u);
  // Five fish split as 5 / 2 = 2 here and 2 more at the unlock level, which leaves the fifth to
  // the refill timer. No frame runs before the check, as the spawner reacts to the assignment.
  CurrentLevel::Value = 2;
  EXPECT_EQ(spawner.spawnedFishs.size(), 2u) << "half of five, rounded down";
  EXPECT_TRUE(spawner.LockedFishesSpawned);
  Seconds(5);
  EXPECT_EQ(spawner.spawnedFishs.size(), 2u) << "no refill before the unlock level";
  CurrentLevel::Value = 3;
  EXPECT_EQ(spawner.spawnedFishs.size(), 4u);
  Seconds(2.9f);
  EXPECT_EQ(spawner.spawnedFishs.size(), 4u);
  Seconds(0.2f);
  EXPECT_EQ(spawner.spawnedFishs.size(), 5u) << "the odd one comes after one interval of 3 s";
  Seconds(4);
  EXPECT_EQ(spawner.spawnedFishs.size(), 5u);
  CurrentLevel::Value = 4;
  EXPECT_EQ(LiveFish(spawner), 5) << "the spawner no longer follows the level";

  for (const auto& fish : spawner.spawnedFishs) {
    EXPECT_EQ(fish->GetComponent<FishBehavior>()->walkArea.Get(), area);
    vec3 at = fish->transform().Position();
    // The spawner stands over the origin, so this length is the distance from it. The extra 3
    // allows for the swimming done since the fish were spawned.
    EXPECT_LE(glm::length(vec2(at.x, at.z)), spawner.spawnRadius + 3.f);
  }
}

TEST_F(FishSpawnerTest, AJumpPastBothLevelsSpawnsBothHalvesInOneCall) {
  FishSpawner& spawner = MakeSpawner(6, 2, 3);
  Frames(1);
  CurrentLevel::Value = 5;
  EXPECT_EQ(spawner.spawnedFishs.size(), 6u);
  EXPECT_EQ(LiveFish(spawner), 6);
}

TEST_F(FishSpawnerTest, ACaughtFishLeavesTheListAndIsReplacedAfterExactlyOneInterval) {
  // Both levels are 1, where the fixture starts, so the whole stock of four arrives on the first
  // frame.
  FishSpawner& spawner = MakeSpawner(4, 1, 1);
  Frames(1);
  ASSERT_EQ(spawner.spawnedFishs.size(), 4u);
  Frames(1);
  CatchOne(spawner);
  EXPECT_EQ(spawner.spawnedFishs.size(), 3u);
  // The two waits bracket the 3 s interval: nothing at 2.95 s, the replacement by 3.05 s.
  Seconds(2.95f);
  EXPECT_EQ(LiveFish(spawner), 3);
  Seconds(0.1f);
  EXPECT_EQ(LiveFish(spawner), 4);

  // A fish destroyed without being caught is counted out too, so the pond is refilled.
  Destroy(spawner.spawnedFishs.back()->gameObject());
  Seconds(3.1f);
  EXPECT_EQ(LiveFish(spawner), 4);
  EXPECT_EQ(spawner.spawnedFishs.size(), 4u);
  EXPECT_NE(spawner.GetCatchable(), nullptr);
}

// A seed gives the same pond on every compiler: the spawn points are drawn x, then z.
TEST_F(FishSpawnerTest, ASeededSpawnGivesTheSameLayoutEverywhere) {
  // The seed goes in just before the spawner is made, because any other draw in between would
  // shift every point.
  Random::InitState(2024);
  FishSpawner& spawner = MakeSpawner(4, 1, 1);
  spawner.spawnRadius = 2;
  Frames(1);
  ASSERT_EQ(spawner.spawnedFishs.size(), 4u);
  // Consecutive pairs of the seed's draws in [-1, 1], times the radius of 2.
  const vec2 expected[] = {{1.094602f, -1.020512f},
                           {-0.422657f, -0.971971f},
                           {0.227141f, -1.797330f},
                           {0.881380f, 1.726918f}};
  for (size_t i = 0; i < 4; ++i) {
    // Read right after the spawning frame, before the fish swim off. The first draw, 0.547301,
    // times the radius 2 gives x 1.094602, and the next, -0.510256, gives z -1.020512, held in the
    // y of the vec2.
    const vec3 at = spawner.spawnedFishs[i]->transform().Position();
    EXPECT_NEAR(at.x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(at.z, expected[i].y, 1e-5f) << i;
  }
}

TEST_F(FishSpawnerTest, ASpawnerWithoutATemplateSaysSoOnceAndSpawnsNothing) {
  FishSpawner& spawner = MakeSpawner(4, 1, 1);
  spawner.fishPrefab = nullptr;
  // Empties the log of whatever loading wrote, so the check below sees only the spawner's line.
  files.TakeLog();
  Frames(1);
  // Seven seconds span two refill intervals of 3 s, so a message repeated at each refill would
  // show up.
  Seconds(7);
  EXPECT_EQ(files.TakeLog(),
            (Lines{"FishSpawner Spawner: no fish template (fishPrefab), nothing spawned"}));
  EXPECT_EQ(spawner.GetCatchable(), nullptr) << "an empty pond has no fish to point at";
}

}  // namespace
