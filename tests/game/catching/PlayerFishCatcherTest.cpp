/*
 * Puts a player with the instantiated PlayerCatcher template among sardines that do not swim, and
 * checks which fish get caught, when they reach the inventory and how the range marker fades. The
 * fixture wires player, backpack and template once. A test then places fish with StillFish, lets
 * time pass with Frames or Seconds, and reads the catcher's lists, the marker's sprite and the
 * inventory. Fish have to be given a few frames after being placed or moved before the catcher's
 * state is read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/AnimationPlayer.h"
#include "engine/data/Assets.h"
#include "engine/physics/KinematicBody.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/catching/PlayerCatchAreaManager.h"
#include "game/catching/PlayerFishCatcher.h"
#include "game/inventory/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerMovementManager.h"
#include "tests/game/catching/FishFixture.h"

using namespace engine;
using namespace game_test;

namespace {

// A movement state that only says whether the player may move.
struct StandingState : PlayerMovementState {
  bool allowed = true;
  bool canMove() const override { return allowed; }

 protected:
  void OnInit() override {}
  void OnUpdate() override {}
  float totalmoveSpeed() const override { return 0; }
};

// A player carrying the shipped PlayerCatcher template, wired as the player template places it.
struct PlayerFishCatcherTest : FishFixture {
  // The player and its components already exist when this body runs, because the members below are
  // initialized first, in the order of their declaration; player has to stay ahead of the members
  // built on it.
  PlayerFishCatcherTest() {
    Water({0, 0}, {30, 30});
    area = &Area({0, 0, 0}, {6, 6});
    player.AddComponent<KinematicBody>();
    state.allowed = true;
    manager.SetInitialState(state);
    data.movementStateManager = &manager;
    backpack.startCapacity = 10;
    GameObject& pack = world.CreateObject("Backpack", &player.transform());
    pack.transform().SetLocalPosition({0, 1.2f, -0.2f});
    {
      // The braces matter: the batch closes at the end of this scope, after clips and
      // playAutomatically are set.
      World::ConstructionBatch batch(world);  // the clips are read on creation
      bounce = &pack.AddComponent<AnimationPlayer>();
      bounce->clips = {"catching/BackPackBounce"};
      bounce->playAutomatically = false;
    }
    GameObject& range = Instantiate(Assets::LoadTemplate("PlayerCatcher"), &player.transform());
    catcher = range.GetComponent<PlayerFishCatcher>();
    marker = range.GetComponent<PlayerCatchAreaManager>();
    // The template cannot know the objects of this world, so its references are filled in here,
    // before the first frame runs.
    catcher->playerInventory = &backpack;
    catcher->playerBackpack = &pack;
    catcher->backpackAnimation = bounce;
    catcher->playerData = &data;
    marker->playerData = &data;
    Frames(1);
  }
  // A sardine that stays where it is put (1 m from the player: inside the 1.8 m range).
  Fish& StillFish(vec3 position = {1, -0.2f, 0}) {
    Fish& fish = MakeFish("Sardine", position, area);
    FishBehavior& behavior = BehaviorOf(fish);
    // With all three speeds at zero the fish stays put whichever of them its behaviour uses, so a
    // fish in range leaves it only when a test moves it.
    behavior.swimSpeed = behavior.runSpeed = behavior.slowRunSpeed = 0;
    return fish;
  }
  float MarkerAlpha() const { return marker->catchAreaSprite->color.a; }

  GameObject& player = world.CreateObject("Player");
  StandingState& state = player.AddComponent<StandingState>();
  PlayerMovementManager& manager = player.AddComponent<PlayerMovementManager>();
  PlayerData& data = player.AddComponent<PlayerData>();
  Inventory& backpack = player.AddComponent<Inventory>();
  AnimationPlayer* bounce = nullptr;
  PlayerFishCatcher* catcher = nullptr;
  PlayerCatchAreaManager* marker = nullptr;
  GameObject* area = nullptr;
};

TEST_F(PlayerFishCatcherTest, WithALimitOfOneTheOlderFishIsCaughtFirstAndFliesIntoTheBackpack) {
  catcher->catchLimit = 1;
  Fish& older = StillFish({1, -0.2f, 0});
  // These frames between the two fish let the first enter the range earlier, which is what makes
  // it the older one.
  Frames(2);
  Fish& newer = StillFish({-1, -0.2f, 0});
  Frames(2);
  ASSERT_EQ(catcher->inRangeCatchables.size(), 2u);
  EXPECT_TRUE(older.HasCatcher());
  EXPECT_FALSE(newer.HasCatcher());

  // A Ref turns false once its object is destroyed, so it shows both that the fish still exists
  // when it is counted and that it is gone after landing.
  Ref<GameObject> flying = &older.gameObject();
  int added = 0;
  backpack.AddItemToInventoryEvent().Add([&](const std::string& item) {
    EXPECT_EQ(item, "Sardine");
    EXPECT_TRUE(flying) << "counted at the catch, before the flight";
    ++added;
  });
  // Stepping one frame at a time stops on the very frame of the completion, which the next checks
  // depend on; the bound of 200 keeps a catch that never completes from hanging the test.
  for (int i = 0; i < 200 && !older.IsCatched(); ++i) Frames(1);
  ASSERT_TRUE(older.IsCatched());
  EXPECT_EQ(added, 1);
  EXPECT_FALSE(newer.HasCatcher()) << "not in the frame of the completion";
  Frames(1);
  EXPECT_TRUE(newer.HasCatcher()) << "the next catch starts on the frame after";

  const float startHeight = older.transform().Position().y;
  audio.CountClips();
  // At 1/64 s a frame, the 1 + 12 frames since the completion make 0.203 s, about the middle of
  // the 0.4 s flight, where the arc is high. The 13 that follow bring it to 0.406 s, just past the
  // landing.
  Frames(12);
  EXPECT_GT(older.transform().Position().y, startHeight + 2) << "it flies in an arc";
  EXPECT_EQ(Heard("FishToBackpack"), 0);
  Frames(13);  // 0.4 s of flight and one frame
  EXPECT_FALSE(flying);
  EXPECT_TRUE(bounce->IsPlaying("BackPackBounce"));
  EXPECT_EQ(Heard("FishToBackpack"), 1) << "heard landing";
  EXPECT_EQ(backpack.GetItemAmount("Sardine"), 1);
}

TEST_F(PlayerFishCatcherTest, ACatchBuzzesOnceWhileTheVibrateSettingIsOn) {
  struct Case {
    int stored;  // under "Vibrate"; -1: never stored
    size_t buzzes;
  };
  // The case that was never stored has to come first, since a value written by one case stays in
  // the prefs for the next.
  for (const Case c : {Case{-1, 1}, Case{1, 1}, Case{0, 0}}) {
    if (c.stored >= 0) Prefs::SetInt("Vibrate", c.stored);
    const size_t before = haptics.buzzes().size();
    Fish& fish = StillFish();
    Seconds(fish.catchDuration + 0.1f);
    ASSERT_TRUE(fish.IsCatched());
    ASSERT_EQ(haptics.buzzes().size() - before, c.buzzes) << "stored " << c.stored;
    if (c.buzzes) {
      EXPECT_GT(haptics.buzzes().back().strength, 0);
      EXPECT_LE(haptics.buzzes().back().seconds, 0.1f) << "a short buzz";
    }
    Seconds(1);  // the flight ends
  }
}

TEST_F(PlayerFishCatcherTest, CatchesRunningWhenTheBackpackFillsUpStillCompleteAboveCapacity) {
  catcher->catchLimit = 2;
  backpack.startCapacity = 3;
  // Two of three places are taken, yet two catches start together. Both complete, so the count
  // ends at 2 + 2 = 4, one above the capacity.
  backpack.Add("Sardine", 2);  // one free slot
  Fish& a = StillFish({1, -0.2f, 0});
  Fish& b = StillFish({-1, -0.2f, 0});
  Frames(2);
  EXPECT_TRUE(a.HasCatcher() && b.HasCatcher()) << "space is tested only when a catch starts";
  Seconds(a.catchDuration + 0.1f);
  EXPECT_TRUE(a.IsCatched() && b.IsCatched());
  EXPECT_EQ(backpack.ItemsCount(), 4);
  Fish& c = StillFish({0, -0.2f, 1});
  Seconds(2);
  EXPECT_FALSE(c.HasCatcher()) << "no new catch while the backpack is full";
  // Taking 2 from 4 leaves 2, below the capacity of 3, so the waiting fish is taken up on the next
  // frame.
  backpack.Remove("Sardine", 2);
  Frames(1);
  EXPECT_TRUE(c.HasCatcher());
}

TEST_F(PlayerFishCatcherTest, TheFlamingoRaisesTheLimitWhileItLasts) {
  catcher->catchLimit = 1;
  catcher->flamingoExtraCatchLimit->ExtraLimit = 1;
  Fish& a = StillFish({1, -0.2f, 0});
  Fish& b = StillFish({-1, -0.2f, 0});
  Fish& c = StillFish({0, -0.2f, 1});
  Frames(2);
  EXPECT_EQ(catcher->catchingCatchables.size(), 2u);
  // The limit drops from 1 + 1 to 1 while two catches run. Neither is cancelled, and once both
  // complete only the third fish is being caught.
  catcher->flamingoExtraCatchLimit->ExtraLimit = 0;
  Seconds(a.catchDuration + 0.1f);
  EXPECT_TRUE(a.IsCatched() && b.IsCatched());
  EXPECT_EQ(catcher->catchingCatchables.size(), 1u) << "after the ride one at a time again";
  EXPECT_TRUE(c.HasCatcher());
}

TEST_F(PlayerFishCatcherTest, AFishThatLeavesDuringItsCatchIsNotAddedAndSwimsOn) {
  Fish& fish = StillFish();
  Frames(2);
  ASSERT_TRUE(fish.HasCatcher());
  fish.transform().SetPosition({6, -0.2f, 0});
  Frames(3);
  EXPECT_FALSE(fish.HasCatcher());
  EXPECT_FALSE(BehaviorOf(fish).GettingChase);
  Seconds(2);
  EXPECT_FALSE(fish.IsCatched());
  EXPECT_EQ(backpack.ItemsCount(), 0);
}

TEST_F(PlayerFishCatcherTest, CollidersThatAreNotFishNeverReachTheCatcherOrTheMarker) {
  GameObject& wall = world.CreateObject("Wall");
  // The wall stands as near as a fish that would be caught, and the sardine below differs from a
  // catchable one only in its tag.
  wall.transform().SetPosition({1, 0, 0});
  wall.AddComponent<BoxCollider>();
  Fish& fish = StillFish();
  fish.gameObject().SetTag("Untagged");
  Seconds(1);
  EXPECT_TRUE(catcher->inRangeCatchables.empty());
  EXPECT_TRUE(marker->enteredItems.empty());
  EXPECT_FALSE(marker->isAreaActive);
}

TEST_F(PlayerFishCatcherTest, TheMarkerFadesInWithAFishAndOutWhenThePlayerMayNotMove) {
  EXPECT_FLOAT_EQ(MarkerAlpha(), 0);
  Fish& fish = StillFish();
  // A catch this long outlasts the test, so the fish can still be checked as being caught after
  // the panel has opened.
  fish.catchDuration = 100;
  Frames(2);
  EXPECT_TRUE(marker->isAreaActive);
  Frames(3);  // the fade waits 0.1 s
  EXPECT_FLOAT_EQ(MarkerAlpha(), 0);
  // Wait and ramp need 0.1 + 0.25 = 0.35 s, so this reaches the full opacity of 0.4 with time to
  // spare.
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(MarkerAlpha(), 0.4f);

  // A panel opens: no new catches, the running one goes on, and the marker hides.
  state.allowed = false;
  Fish& other = StillFish({-1, -0.2f, 0});
  Frames(1);
  EXPECT_FALSE(marker->isAreaActive);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(MarkerAlpha(), 0);
  EXPECT_TRUE(fish.HasCatcher());
  EXPECT_FALSE(other.HasCatcher());

  state.allowed = true;
  Seconds(0.5f);
  EXPECT_TRUE(marker->isAreaActive);
  EXPECT_FLOAT_EQ(MarkerAlpha(), 0.4f);
  EXPECT_TRUE(other.HasCatcher());

  // Both gone, one by leaving and one destroyed unseen: the marker hides.
  other.transform().SetPosition({8, -0.2f, 0});
  Destroy(fish.gameObject());
  Seconds(0.5f);
  EXPECT_TRUE(marker->enteredItems.empty());
  EXPECT_FALSE(marker->isAreaActive);
  EXPECT_FLOAT_EQ(MarkerAlpha(), 0);
}

TEST_F(PlayerFishCatcherTest, TheMarkerFadeWaitsATenthOfASecondThenRampsOneStepPerFrame) {
  // 1/64 s frames: the wait ends on the 7th frame (0.109 s), and the 0.25 s ramp takes 16 steps
  // of 0.025 each, one per frame, the first on that 7th frame; it ends one step later.
  RoutineHandle fade = marker->StartRoutine(marker->ChangeCatchAreaOpacityAsync(0.4f));
  for (int frame = 1; frame <= 24; ++frame) {
    Frames(1);
    // Frame 6 is at 0.094 s and still gives 0 steps, frame 7 gives 1 (0.025) and frame 22 gives 16
    // (0.4). The routine still counts as running on frame 22 and has finished on frame 23.
    const int steps = std::clamp(frame - 6, 0, 16);
    EXPECT_FLOAT_EQ(MarkerAlpha(), 0.4f * steps / 16) << "frame " << frame;
    EXPECT_EQ(fade.IsRunning(), frame <= 22) << "frame " << frame;
  }
}

}  // namespace
