// The shipped gate: a hedge below its show level, a closed door from it, open from its required
// level; the sign with the level needed pops up for a player who walks up too early.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/UIText.h"
#include "game/core/CurrentLevel.h"
#include "game/progression/LevelLock.h"
#include "game/progression/LockedDoor.h"
#include "tests/support/TestGame.h"

using namespace engine;

namespace {

constexpr vec3 kAtTheDoor{0, 0, -1.4f};  // in the zone, on the gate's near side
constexpr vec3 kAwayFromTheDoor{0, 0, -8};

struct LockedDoorTest : testing_support::GameTest {
  // At 0.02 s a frame, the waits below are 0.04 s for a walk, 0.6 s for 30 frames and 1.2 s for
  // 60.
  LockedDoorTest() : GameTest({.step = 0.02f}) {}

  bool LoadGate(int showLevel, int requiredLevel) {
    // Both levels are written into the template's overrides, so the gate has them when it starts.
    // The walker has a body and a collider for the zone to notice, and starts at the far point,
    // outside it.
    const bool loaded = LoadObjects(std::string(testing_support::kManagers) + R"(,
      {"name": "Walker", "tag": "Player", "position": [0, 0, -8], "components": [
        {"type": "KinematicBody"}, {"type": "SphereCollider", "fields": {"radius": 0.4}}]},
      {"template": "level1/Gate", "name": "Gate", "overrides": [{"component": "LockedDoor",
        "fields": {"showLevel": )" + std::to_string(showLevel) +
                                    R"(, "requiredLevel": )" + std::to_string(requiredLevel) +
                                    "}}]}");
    Frames(1);
    return loaded;
  }
  void Walk(vec3 to) {
    // The walker jumps to the spot instead of walking there; the two frames give the zone time to
    // notice that it came or left.
    Find("Walker").transform().SetPosition(to);
    Frames(2);
  }
  bool Shown(const char* part) { return Find(std::string("Gate/") + part).activeSelf(); }
  LevelLock& Sign() { return Get<LevelLock>("Gate/Sign/Lock"); }
  bool SignUp() { return Sign().isActive; }
};

// With 2 and 3 the gate passes through its three states one level at a time: wall, closed door,
// open door.
TEST_F(LockedDoorTest, AWallStandsUntilTheShowLevelThenADoorWhoseOpenerComesAtTheRequiredLevel) {
  ASSERT_TRUE(LoadGate(2, 3));
  EXPECT_TRUE(Shown("Wall"));
  EXPECT_FALSE(Shown("Door"));
  EXPECT_FALSE(Shown("Opener"));
  EXPECT_EQ(Get<UIText>("Gate/Sign/Lock/Sign/Level").text, "3");
  EXPECT_FALSE(Get<LockedDoor>("Gate").IsUnlocked());

  CurrentLevel::Value = 2;
  EXPECT_FALSE(Shown("Wall"));
  EXPECT_TRUE(Shown("Door"));
  EXPECT_FALSE(Shown("Opener"));
  Walk(kAtTheDoor);
  EXPECT_TRUE(SignUp()) << "the level needed, 3";
  EXPECT_TRUE(Find("Gate/Sign/Lock/Sign").activeSelf());
  EXPECT_TRUE(Get<AnimationPlayer>("Gate").IsPlaying("LockDoor@Locked"));
  Walk(kAwayFromTheDoor);
  EXPECT_FALSE(SignUp());

  CurrentLevel::Value = 3;
  EXPECT_TRUE(Shown("Opener"));
  EXPECT_TRUE(Get<LockedDoor>("Gate").IsUnlocked());
  EXPECT_FALSE(Find("Gate/Door/Blocker").activeSelf()) << "the way is free";
  // The leaf turns over time, so its angle is read after 1.2 s, while the blocker is already gone
  // when the level is set.
  Frames(60);
  EXPECT_NEAR(Find("Gate/Door/LeafE").transform().LocalEulerAngles().y, 100, 0.5f) << "swung open";
  Walk(kAtTheDoor);
  EXPECT_FALSE(SignUp()) << "no sign at the required level";
  EXPECT_TRUE(Get<AnimationPlayer>("Gate").IsPlaying("LockDoor@Locked")) << "whatever the level";

  // Going back from 3 to 1 is below both levels, yet the parts already shown stay. The gate
  // follows a rise in level, not a fall.
  CurrentLevel::Value = 1;
  EXPECT_TRUE(Shown("Door")) << "a lower level closes nothing";
  EXPECT_TRUE(Shown("Opener"));
}

// The usual order is turned round here. At level 2 the opener is out while the wall still stands,
// so neither part waits for the other.
TEST_F(LockedDoorTest, TheTwoLevelsAreIndependent) {
  ASSERT_TRUE(LoadGate(3, 2));
  CurrentLevel::Value = 2;
  EXPECT_TRUE(Shown("Wall")) << "below the show level";
  EXPECT_TRUE(Shown("Opener")) << "at the required level";
  CurrentLevel::Value = 3;
  EXPECT_FALSE(Shown("Wall"));
  EXPECT_TRUE(Shown("Door"));
}

TEST_F(LockedDoorTest, TheSignPopsUpAndDownWithEveryVisitBelowTheLevelAndOnlyOnChange) {
  ASSERT_TRUE(LoadGate(1, 2));
  auto& clips = Get<AnimationPlayer>("Gate/Sign/Lock");
  // Repeated visits show that the sign is ready again after each exit. A visit lasts two frames,
  // so the clip for going down takes over from a pop-up that has hardly begun.
  for (int visit = 0; visit < 3; ++visit) {
    Walk(kAtTheDoor);
    EXPECT_TRUE(SignUp());
    EXPECT_TRUE(clips.IsPlaying("LockPopUp"));
    Walk(kAwayFromTheDoor);
    EXPECT_FALSE(SignUp());
    EXPECT_TRUE(clips.IsPlaying("LockPopDown"));
  }
  // Lets the last pop-down clip end. Otherwise it would still be playing after the Hide, and the
  // check could not tell the two apart.
  Frames(30);
  Sign().Hide();
  EXPECT_FALSE(clips.isPlaying()) << "a Hide while down plays nothing";
  Sign().Show();
  Frames(30);
  Sign().Show();
  EXPECT_FALSE(clips.isPlaying()) << "a second Show plays nothing";

  // Reaching the level in the zone leaves the sign up: the exit hides it only below the level.
  Walk(kAtTheDoor);
  // The level rises while the walker stands in the zone, so the exit no longer calls for a hide.
  // The flag stays set although the board's parent is switched off: it tells the sign's own state,
  // not whether it can be seen.
  CurrentLevel::Value = 2;
  Walk(kAwayFromTheDoor);
  EXPECT_TRUE(SignUp());
  EXPECT_FALSE(Find("Gate/Sign").activeSelf()) << "but the open gate takes its board away";
}

TEST_F(LockedDoorTest, OnlyThePlayerRaisesTheSign) {
  ASSERT_TRUE(LoadGate(1, 2));
  // Only the tag changes. The body, the collider and the way into the zone are the same as before,
  // so the tag alone must keep the sign down and the gate's clip still.
  Find("Walker").SetTag("Customer");
  Walk(kAtTheDoor);
  EXPECT_FALSE(SignUp());
  EXPECT_FALSE(Get<AnimationPlayer>("Gate").isPlaying());
}

}  // namespace
