// The flamingo ride on a small shore: land west of x 10, sea east of it, the shipped station
// template on land with its dock round the shipped flamingo out in the water.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/render/Outline.h"
#include "game/catching/FlamingoExtraCatchLimit.h"
#include "game/core/CurrentLevel.h"
#include "game/inventory/Inventory.h"
#include "game/player/FelamingoStation.h"
#include "game/player/Flamingo_Ridable.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerFlamingoState.h"
#include "game/player/PlayerMovementManager.h"
#include "game/player/PlayerSwimState.h"
#include "game/player/PlayerWalkState.h"
#include "game/progression/LevelLock.h"
#include "tests/support/FrameStep.h"
#include "tests/support/TestGame.h"

using namespace engine;
using testing_support::kStep;

namespace {

constexpr vec3 kZone{0, 0, 0};
constexpr vec3 kAway{-6, 0, 0};
// Must match the position of both the Flamingo and the Dock in the scene below.
constexpr vec3 kFlamingoSpot{14, 0, 0};
// Must match the station's waitduration in the scene, as the expected bar values and times are
// worked out from it.
constexpr float kWait = 1;

struct FlamingoRideTest : testing_support::GameTest {
  FlamingoRideTest() : GameTest({.step = kStep}) {}

  // The level is stored before the objects load, so they already find it when they start. The
  // tests use 3 as a level below the station's lock and 4 as one that opens it. The land spans x
  // -30 to 10 and the sea 10 to 50, both with their tops at y 0.
  bool LoadAtLevel(int level) {
    Prefs::SetInt("Level Resource", level);
    const bool loaded = LoadObjects(std::string(testing_support::kManagers) + R"(,
      {"name": "Time", "components": [{"type": "TimeManager"}]},
      {"name": "Land", "layer": 6, "position": [-10, -1, 0], "scale": [40, 2, 40],
       "components": [{"type": "BoxCollider"}]},
      {"name": "Sea", "tag": "Water", "layer": 4, "position": [30, -1, 0], "scale": [40, 2, 40],
       "components": [{"type": "BoxCollider"}]},
      {"template": "level1/Flamingo", "name": "Flamingo", "position": [14, 0, 0]},
      {"template": "level1/FlamingoStation", "name": "Station", "overrides": [
        {"component": "FelamingoStation", "fields": {"flamingo": "Flamingo", "waitduration": 1}},
        {"object": "Dock", "position": [14, 0, 0]}]},
      {"template": "Player", "position": [-6, 0, 0]})");
    Frames(2);
    return loaded;
  }
  // Moves the player without walking; the two frames let the zones and states notice the new
  // place. Time-based checks have to count these frames.
  void Stand(vec3 at) {
    Root().SetPosition(at);
    Frames(2);
  }
  // A finger that goes down and lifts again at the screen's middle.
  void Tap() {
    Script("1 down 360 640\n3 up 360 640");
    // Five frames cover both scripted events, the press on frame 1 and the lift on frame 3.
    Frames(5);
  }
  template <class F>
  int FramesUntil(F done, int limit) {
    // Gives back the limit when the condition was not seen in time, so callers assert that the
    // result is smaller.
    int frames = 0;
    for (; frames < limit && !done(); ++frames) Frames(1);
    return frames;
  }

  Transform& Root() { return PlayerData::instance->playerTransform->transform(); }
  Transform& Model() { return PlayerData::instance->playerGraphic->transform(); }
  GameObject& PlayerObject() { return Root().gameObject(); }
  PlayerMovementManager& Movement() { return *PlayerData::instance->movementStateManager; }
  PlayerFlamingoState& Riding() { return *PlayerObject().GetComponent<PlayerFlamingoState>(); }
  bool IsRiding() { return Movement().CurrentState() == &Riding(); }
  // The riding state is entered while the jump onto the flamingo is still under way, so being in
  // that state is not enough.
  bool RidingSettled() { return IsRiding() && !Riding().isJumping; }
  Inventory& Backpack() { return *PlayerObject().GetComponent<Inventory>(); }
  FelamingoStation& Station() { return Get<FelamingoStation>("Station"); }
  Flamingo_Ridable& Flamingo() { return *flamingo; }
  float Bar() { return Station().progressBar->fillAmount; }

  // Set by the tests that call Flamingo(), after loading and before the first call.
  Flamingo_Ridable* flamingo = nullptr;
};

TEST_F(FlamingoRideTest, BelowTheLevelTheZoneOnlyShowsTheLockSign) {
  ASSERT_TRUE(LoadAtLevel(3));
  LevelLock& lock = *Station().levelLock;
  Stand(kZone);
  EXPECT_TRUE(lock.isActive);
  // Twice the wait, so an unlocked station would have filled its bar and boarded the player by
  // now.
  Seconds(2 * kWait);
  EXPECT_EQ(Bar(), 0);
  EXPECT_FALSE(IsRiding());
  Stand(kAway);
  EXPECT_FALSE(lock.isActive);
}

TEST_F(FlamingoRideTest, TheBarFillsOverTheWaitDrainsWhenLeftEarlyAndGoesOnFromWhatIsLeft) {
  ASSERT_TRUE(LoadAtLevel(4));
  Stand(kZone);
  Seconds(0.5f);
  const float half = Station().currnetDuration;
  // The two frames of Stand and the half second make about 0.53 s.
  EXPECT_NEAR(half, 0.55f, 0.05f);
  EXPECT_NEAR(Bar(), half / kWait, 1e-5f);
  Stand(kAway);
  Seconds(0.2f);
  const float left = Station().currnetDuration;
  // Stand's two frames and the 0.2 s drain about 0.23 s, which leaves some 0.3 s on the counter.
  EXPECT_NEAR(left, half - 0.25f, 0.05f) << "drains at the rate it filled";
  EXPECT_FALSE(IsRiding());

  Stand(kZone);
  const int frames = FramesUntil([&] { return IsRiding(); }, 200);
  const float rest = kWait - left - 2 * kStep;  // Stand played two frames in the zone
  EXPECT_NEAR(frames * kStep, rest, 3 * kStep) << "boards after the rest of the wait";
  // Boarding empties the bar at once, but the counter is checked only after the player has left
  // the zone.
  EXPECT_EQ(Bar(), 0);
  Frames(3);  // the jump takes the player out of the zone: the next visit starts empty
  EXPECT_EQ(Station().currnetDuration, 0);
}

TEST_F(FlamingoRideTest, AnAnnouncementWhileSwimmingOnlyRemembersTheFlamingo) {
  ASSERT_TRUE(LoadAtLevel(4));
  flamingo = Find("Flamingo").GetComponent<Flamingo_Ridable>();
  // x 20 is over the sea, so the player swims before the announcement comes.
  Stand({20, 0, 0});
  ASSERT_EQ(Movement().CurrentState(), PlayerObject().GetComponent<PlayerSwimState>());
  // Raised directly, without the station, so that only the swimming state's answer is tested. A
  // walking player would switch to riding.
  PlayerData::instance->RidableActiveEvent.Raise(Flamingo());
  EXPECT_EQ(PlayerData::instance->CurrentRidable.Get(), &Flamingo());
  Seconds(1);
  EXPECT_EQ(Movement().CurrentState(), PlayerObject().GetComponent<PlayerSwimState>());
  // With no parent, the flamingo has not been attached to the player's model.
  EXPECT_EQ(Flamingo().transform().Parent(), nullptr);
}

TEST_F(FlamingoRideTest, RidingGivesMoreCatchesAndPlacesAndALiftDismountsOnlyAtAStation) {
  ASSERT_TRUE(LoadAtLevel(4));
  flamingo = Find("Flamingo").GetComponent<Flamingo_Ridable>();
  FlamingoExtraCatchLimit& limit = *Flamingo().flamingoExtraCatchLimit;
  Stand(kZone);
  ASSERT_LT(FramesUntil([&] { return RidingSettled(); }, 200), 200);
  EXPECT_EQ(Flamingo().transform().Parent(), &Model()) << "it moves and turns with the model";
  EXPECT_NEAR(glm::distance(Root().Position(), Flamingo().SitPoint()->Position()), 0, 1e-3f);
  EXPECT_EQ(Flamingo().outline->outlineWidth, 2);
  EXPECT_EQ(limit.ExtraLimit, Flamingo().extraCatchLimit);
  EXPECT_EQ(Backpack().CurrentCapacity(), 14);
  // 13 is above the normal 10 and below the 14 allowed while riding, so it shows the larger
  // capacity in use now and overfills the backpack after the dismount.
  Backpack().Add("Sardine", 13);  // past the normal 10
  EXPECT_TRUE(Backpack().HasSpace());

  // Boarded inside the dock, lifting there does nothing: the station must be entered anew.
  Seconds(PlayerFlamingoState::kSettleTime + 0.1f);
  // Coming after the settle time, this lift can only be ignored because the station has not been
  // entered anew.
  Tap();
  EXPECT_TRUE(RidingSettled());
  Stand({26, 0, 0});  // out of the dock, riding on
  Tap();
  EXPECT_TRUE(RidingSettled()) << "a lift away from any station";

  // Coming back from x 26 enters the dock anew, which is what lets the next lift dismount.
  Stand(kFlamingoSpot);
  Tap();
  ASSERT_LT(FramesUntil([&] { return !IsRiding(); }, 60), 60) << "a lift at the station";
  EXPECT_NEAR(glm::distance(Root().Position(), kZone), 0, 1e-3f) << "back where the ride began";
  EXPECT_NEAR(glm::distance(Model().Forward(), vec3(0, 0, -1)), 0, 1e-3f);
  EXPECT_EQ(Flamingo().transform().Parent(), nullptr);
  EXPECT_LT(glm::distance(Flamingo().transform().Position(), kFlamingoSpot), 1.5f)
      << "left where it was";
  EXPECT_EQ(limit.ExtraLimit, 0);
  EXPECT_EQ(Backpack().CurrentCapacity(), 10);
  EXPECT_EQ(Backpack().ItemsCount(), 13) << "what was caught while riding stays";
  // 13 items now exceed the capacity of 10, so nothing is dropped but nothing more fits.
  EXPECT_FALSE(Backpack().HasSpace());
}

}  // namespace
