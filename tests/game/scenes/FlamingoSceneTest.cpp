// The flamingo in the level: a player at the ride's level boards it on the pier's landing,
// rides out over the sea area catching its fish, and dismounts at the far shore's dock.
#include <gtest/gtest.h>

#include <limits>

#include "engine/prefs/PrefsStore.h"
#include "game/catching/FishSpawner.h"
#include "game/catching/FlamingoExtraCatchLimit.h"
#include "game/player/FelamingoStation.h"
#include "game/player/Flamingo_Ridable.h"
#include "game/player/PlayerFlamingoState.h"
#include "tests/game/player/PlayerWorld.h"

using namespace engine;
using player_test::PlayerWorld;

namespace {

// The ride starts here, and the dismount puts the player back on this same point, so the test
// measures against it twice.
constexpr vec3 kBoardingZone{11, 1.2f, 24};
constexpr vec2 kSeaArea{-4, 26};
constexpr vec2 kFarDock{-11, 44.5f};

std::unique_ptr<PrefsStore> StoreAtLevel(int level) {
  auto store = PrefsStore::InMemory();
  store->SetInt("Level Resource", level);
  return store;
}

struct FlamingoSceneTest : ::testing::Test {
  FlamingoSceneTest() {
    game.Frames(2);
    game.Script("1 down 360 640\n2 up 360 640");  // the start panel
    game.Frames(4);
    flamingo = game.Find("Pier/FlamingoLanding/Flamingo").GetComponent<Flamingo_Ridable>();
  }
  PlayerFlamingoState& Riding() const {
    return *game.Root().gameObject().GetComponent<PlayerFlamingoState>();
  }
  // Compares addresses: the ride is on exactly while the player's current state is the one
  // PlayerFlamingoState on the root.
  bool IsRiding() const { return game.Movement().CurrentState() == &Riding(); }
  // Found before the ride: riding, it is a child of the player's model.
  Flamingo_Ridable& Flamingo() const { return *flamingo; }
  Inventory& Backpack() const { return *game.Root().gameObject().GetComponent<Inventory>(); }
  // The nearest live fish of the sea area, or none.
  Catchable* NearestSeaFish() const {
    Catchable* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Catchable>& fish :
         game.Find("Ponds/SeaSpawner").GetComponent<FishSpawner>()->spawnedFishs) {
      // An entry can be an empty reference or a fish already caught; neither is a target to steer
      // for.
      if (!fish || fish->IsCatched()) continue;
      const float d = glm::distance(fish->transform().Position(), game.Root().Position());
      if (d < best) best = d, nearest = fish.Get();
    }
    return nearest;
  }

  // Declared before `game`, which takes its raw pointer: members are built in this order and
  // destroyed in reverse, so the store outlives the world that uses it.
  std::unique_ptr<PrefsStore> store = StoreAtLevel(4);
  mutable PlayerWorld game{"Level1", store.get()};
  Flamingo_Ridable* flamingo = nullptr;
};

TEST_F(FlamingoSceneTest, BoardOnThePierRideOverTheSeaCatchingItsFishAndDismountAtTheFarShore) {
  ASSERT_TRUE(game.loaded);
  game.Root().SetPosition(kBoardingZone);
  ASSERT_TRUE(game.PlayUntil([&] { return IsRiding(); }, 200)) << "boards after the wait";
  // Riding begins while the hop onto the flamingo is still going, so the checks below wait for its
  // end.
  ASSERT_TRUE(game.PlayUntil([&] { return !Riding().isJumping; }, 60));
  EXPECT_EQ(Flamingo().transform().Parent(), &game.Model());
  // Four more than the 10 checked after the dismount: the extra room lasts only as long as the
  // ride.
  EXPECT_EQ(Backpack().CurrentCapacity(), 14);
  EXPECT_TRUE(game.Find("FarShore/RideWalls").activeSelf());

  // The finger stays down from here to the dock, since lifting it there is what ends the ride.
  game.HoldDrag(-1, 0);
  game.Frames(3);
  ASSERT_TRUE(game.WalkTo(kSeaArea.x, kSeaArea.y, 900)) << "rides over the water to the sea area";
  // The condition also steers: each time it is asked, it picks the nearest fish anew and walks one
  // frame toward it, so a moving fish is followed. With no live fish it just lets the frames pass.
  const bool caught = game.PlayUntil(
      [&] {
        if (Backpack().ItemsCount() > 0) return true;
        if (Catchable* fish = NearestSeaFish()) {
          const vec3 at = fish->transform().Position();
          game.WalkTo(at.x, at.z, 1);
        }
        return false;
      },
      1800);
  ASSERT_TRUE(caught) << "catches the sea's fish from the flamingo";
  EXPECT_GT(Backpack().GetItemAmount("Tuna"), 0);

  ASSERT_TRUE(game.WalkTo(kFarDock.x, kFarDock.y, 900)) << "rides to the far shore's dock";
  game.Frames(20);
  game.Lift();
  ASSERT_TRUE(game.PlayUntil([&] { return !IsRiding(); }, 60)) << "the lift dismounts";
  // The player does not stay at the dock: from (-11, 44.5) it is back at (11, 24), about 30 m
  // away, facing -z, while the flamingo remains behind.
  EXPECT_NEAR(glm::distance(game.Root().Position(), kBoardingZone), 0, 0.05f);
  EXPECT_NEAR(glm::distance(game.Model().Forward(), vec3(0, 0, -1)), 0, 1e-3f);
  const vec3 left = Flamingo().transform().Position();
  EXPECT_LT(glm::distance(vec2(left.x, left.z), kFarDock), 3) << "it stays at the far shore";
  EXPECT_FALSE(game.Find("FarShore/RideWalls").activeSelf());
  EXPECT_EQ(Backpack().CurrentCapacity(), 10);
}

}  // namespace
