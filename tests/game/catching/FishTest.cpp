/*
 * Puts shipped fish in a pond and checks how they wander, flee, get caught and show their board. A
 * chaser's Enter and Exit, called by hand, start and end a chase: the fish picks a flee point and
 * a speed at once, and, if it may be caught, its catch runs alongside with the outline, the
 * animation and the progress bar following it. Swimming itself happens only in frames, toward
 * targetPosition. Tests that depend on random points seed the generator right before the draw, and
 * a fish needs one frame to start before its behaviour is used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/catching/FishUIManager.h"
#include "tests/game/catching/FishFixture.h"

using namespace engine;
using namespace game_test;

namespace {

// The water, 40 by 40, reaches far beyond the 6 by 4 walk area, so a flee point a few metres
// outside the area is still over water.
struct FishTest : FishFixture {
  FishTest() {
    Water({0, 0}, {40, 40});
    area = &Area({0, 0, 0}, {6, 4});
  }
  // The place matters only as the point to flee from: range is reported through Enter and Exit,
  // not found from the distance.
  TestCatcher& Chaser(vec3 position) {
    auto& catcher = world.CreateObject("chaser").AddComponent<TestCatcher>();
    catcher.transform().SetPosition(position);
    return catcher;
  }
  GameObject* area = nullptr;
};

// Degrees from +x about the vertical, as seen from above (positive toward +z).
float Heading(vec3 direction) { return glm::degrees(std::atan2(direction.z, direction.x)); }

TEST_F(FishTest, AChasedFishFleesAwayWithinTheThreeTurnsAndSlowerOnceItEscapedBefore) {
  Fish& fish = MakeFish("Sardine", {0, -0.2f, 0}, area);
  FishBehavior& behavior = BehaviorOf(fish);
  Frames(1);
  auto& chaser = Chaser({-3, -0.2f, 0});
  std::set<int> turns;
  for (int i = 0; i < 40; ++i) {
    // Back to the origin with the chaser 3 m to the west, so straight away is always +x and the
    // heading is the turn itself.
    fish.transform().SetPosition({0, -0.2f, 0});
    chaser.Enter(fish);
    vec3 away = behavior.targetPosition - fish.transform().Position();
    EXPECT_NEAR(glm::length(away), behavior.pointDistance, 1e-4f);
    EXPECT_NEAR(away.y, 0, 1e-5f);
    // Rounded rather than cut off, since a turn of 25 degrees may come back as 24.9999 and a plain
    // cast would store 24.
    turns.insert(static_cast<int>(std::lround(Heading(away))));
    EXPECT_TRUE(behavior.GettingChase);
    // Only the first chase is run at full speed; from the first Exit on the fish counts as escaped
    // before and flees slower.
    EXPECT_FLOAT_EQ(behavior.speed, i == 0 ? behavior.runSpeed : behavior.slowRunSpeed);
    chaser.Exit(fish);
    EXPECT_TRUE(behavior.isScapedBefore);
  }
  // Forty chases leave next to no chance that one of the three turns is never drawn.
  EXPECT_EQ(turns, (std::set<int>{-25, 0, 25}));
}

TEST_F(FishTest, AFleePointOverLandOrOverNothingFallsBackToAWanderPointAtFleeSpeed) {
  struct Case {
    const char* what;
    bool land;
  };
  for (Case c : {Case{"land", true}, Case{"nothing", false}}) {
    SCOPED_TRACE(c.what);
    // Far from the big pond: a small pool at x 100 with land (or nothing) east of it.
    Water({100, 0}, {3, 3});
    if (c.land) Box("Beach", {106, -1, 0}, {8, 2, 20}, "Untagged", 6);
    GameObject& pool = Area({100, 0, 0}, {2, 2});
    Fish& fish = MakeFish("Sardine", {100, -0.2f, 0}, &pool);
    FishBehavior& behavior = BehaviorOf(fish);
    Frames(1);
    auto& chaser = Chaser({97, -0.2f, 0});
    chaser.Enter(fish);  // every flee point lies 3 m east, beyond the pool
    // The pool ends at x 101.5, while a flee point lies at x 103 straight ahead or 100 + 3 cos 25°
    // = 102.7 when turned. The fallback is drawn from the 2 by 2 area instead, hence within 1 of
    // its centre on both axes.
    EXPECT_NEAR(behavior.targetPosition.x, 100, 1.f + 1e-4f);
    EXPECT_NEAR(behavior.targetPosition.z, 0, 1.f + 1e-4f);
    EXPECT_FLOAT_EQ(behavior.targetPosition.y, behavior.swimHight);
    // Only the target is replaced; the fish still hurries as in any first flight.
    EXPECT_FLOAT_EQ(behavior.speed, behavior.runSpeed);
    Destroy(fish.gameObject());
    Frames(1);
  }
}

TEST_F(FishTest, AWanderPathThroughAnObstacleMakesTheFishTargetItselfUntilTheNextDraw) {
  // A strip of area from the fish at x 0 to x 10, with a wall across it at x 1.
  GameObject& strip = Area({5, 0, 0}, {10, 0});
  Fish& fish = MakeFish("Sardine", {0, -0.2f, 0}, &strip);
  FishBehavior& behavior = BehaviorOf(fish);
  Frames(1);
  auto& wall = Box("Wall", {1, 0, 0}, {1, 4, 20}, "Untagged", 7);
  // The wall was added after the last frame, so its collider has to be brought up to date before
  // the path is tested against it.
  physics.SyncTransforms();
  Random::InitState(7);
  // Tries the draw that ChangeTargetPosition will make: x is 5 plus or minus 5 along the strip,
  // and the wall fills x 0.5 to 1.5. Seeding again afterwards makes the fish draw the same point.
  ASSERT_GT(5 + Random::Range(-5.f, 5.f), 1.5f) << "the seed draws a point beyond the wall";
  Random::InitState(7);
  behavior.ChangeTargetPosition();
  EXPECT_EQ(behavior.targetPosition, fish.transform().Position());
  Destroy(wall.gameObject());
  Frames(2);  // gone at the end of the first; then the fish, on its own target, draws again
  EXPECT_NE(behavior.targetPosition, fish.transform().Position());
  EXPECT_TRUE(behavior.OverWalkArea(behavior.targetPosition));
  EXPECT_FLOAT_EQ(behavior.targetPosition.y, behavior.swimHight);
}

TEST_F(FishTest, AFishOutsideItsAreaHeadsHomeThoughThePondsEdgeLiesBetween) {
  // Out on land north of the pond (the fixture's water reaches z 20): the water's side is in
  // the way of every wander point.
  Fish& fish = MakeFish("Sardine", {0, -0.2f, 30}, area);
  FishBehavior& behavior = BehaviorOf(fish);
  Frames(1);
  // The blocked path would make a fish inside its area target itself, which out here would strand
  // it, so the wander point is kept.
  EXPECT_TRUE(behavior.OverWalkArea(behavior.targetPosition));
  // Thirty seconds to swim from z 30 to the area, whose near edge is at z 2.
  Frames(64 * 30);
  EXPECT_TRUE(behavior.OverWalkArea(fish.transform().Position()));
}

TEST_F(FishTest, AWanderPointDrawsItsXBeforeItsZSoSeededRunsRepeat) {
  Fish& fish = MakeFish("Sardine", {0, -0.2f, 0}, area);
  FishBehavior& behavior = BehaviorOf(fish);
  Frames(1);
  Random::InitState(7);
  const float x = Random::Range(-3.f, 3.f);  // the area is 6 by 4 about the origin
  const float z = Random::Range(-2.f, 2.f);
  Random::InitState(7);
  behavior.ChangeTargetPosition();
  // Exact equality holds because the same seed yields the same two draws. Drawing z first would
  // hand each axis the other's number and fail here.
  EXPECT_EQ(behavior.targetPosition, vec3(x, behavior.swimHight, z));
}

TEST_F(FishTest, AFishSwimsInArcsAtItsSmoothedSpeedAndStaysInThePond) {
  Fish& fish = MakeFish("Mackerel", {0, -0.2f, 0}, area);
  FishBehavior& behavior = BehaviorOf(fish);
  Frames(1);
  float fastest = 0;
  vec3 last = fish.transform().Position();
  for (int i = 0; i < 64 * 20; ++i) {
    Frames(1);
    vec3 now = fish.transform().Position();
    vec3 moved = now - last;
    // Distance moved in one frame over the frame step gives the speed actually swum, whatever the
    // speed field says.
    fastest = std::max(fastest, glm::length(moved) / step);
    // A fish that barely moved has no direction to compare, and normalizing a zero vector would
    // give no usable number.
    if (glm::length(moved) > 1e-6f) {  // it only ever moves along its own forward axis
      EXPECT_GT(glm::dot(glm::normalize(moved), fish.transform().Forward()), 0.999f);
    }
    EXPECT_TRUE(behavior.OverWalkArea(now)) << now.x << ", " << now.z;
    last = now;
  }
  EXPECT_LE(fastest, behavior.swimSpeed + 1e-3f);
  // The smoothed speed has to come close to swimSpeed; without this bound a fish that hardly moves
  // would pass.
  EXPECT_GT(fastest, behavior.swimSpeed * 0.9f);
}

TEST_F(FishTest, AFishTurnsLevelTowardATargetBehindItAndALittleHigher) {
  Fish& fish = MakeFish("Sardine", {0, -0.2f, 0}, area);  // facing +z
  FishBehavior& behavior = BehaviorOf(fish);
  Frames(1);
  // The frame above may already have turned the fish, so the pose is set again: facing +z with the
  // target straight behind and 0.1 higher, the case where the turning plane stands upright.
  fish.transform().SetPositionAndRotation({0, -0.2f, 0}, quat(1, 0, 0, 0));
  behavior.targetPosition = {0, -0.1f, -3};
  // Both the current and the wanted speed are set, so smoothing does not slow the fish down during
  // the turn.
  behavior.targetSpeed = behavior.speed = behavior.runSpeed;
  float highest = -1;
  for (int i = 0; i < 64; ++i) {
    Frames(1);
    highest = std::max(highest, fish.transform().Position().y);
  }
  EXPECT_LT(highest, -0.1f + 1e-3f) << "a turn in the plane of the two directions loops up";
  EXPECT_LT(fish.transform().Forward().z, 0) << "it has turned round";
}

TEST_F(FishTest, ACaughtFishStopsSwitchesItsColliderOffAndSplashes) {
  Fish& fish = MakeFish("Sardine", {0, -0.2f, 0}, area);
  FishBehavior& behavior = BehaviorOf(fish);
  Frames(1);
  auto& chaser = Chaser({-1, -0.2f, 0});
  chaser.Enter(fish);
  EXPECT_TRUE(fish.GetComponent<AnimationPlayer>()->IsPlaying("Fish@Run"));
  Frames(4);
  EXPECT_GT(behavior.fishOutline->outlineWidth, 0) << "the outline grows while it is being caught";
  // The extra 0.1 s is about six frames, which covers the one frame between the last progress step
  // and the completion.
  Seconds(fish.catchDuration + 0.1f);
  ASSERT_TRUE(fish.IsCatched());
  EXPECT_TRUE(behavior.isCatched);
  EXPECT_FALSE(behavior.GettingChase);
  EXPECT_FALSE(behavior.collider->enabled());
  EXPECT_TRUE(behavior.waterSplash->isPlaying());
  EXPECT_TRUE(fish.GetComponent<AnimationPlayer>()->IsPlaying("Fish@Death"));
  const vec3 at = fish.transform().Position();
  Frames(10);
  EXPECT_EQ(fish.transform().Position(), at);
}

TEST_F(FishTest, TheOutlineGrowsOneStepAtEachFrameEndAndHoldsItsTarget) {
  Fish& fish = MakeFish("Sardine", {0, -0.2f, 0}, area);
  FishBehavior& behavior = BehaviorOf(fish);
  Frames(1);
  Outline& outline = *behavior.fishOutline;
  outline.outlineWidth = 0;
  // Started between frames, as a trigger exit early in a frame would: no step yet.
  behavior.StartRoutine(behavior.ChangeOutLineValue(2));
  EXPECT_EQ(outline.outlineWidth, 0);
  // Growing to 2 in 0.2 s at 1/64 s a frame gives 0.15625 per frame: 1.875 after twelve frames.
  // The thirteenth would reach 2.03, so it has to be clamped to 2.
  const float perFrame = 2 * step / 0.2f;
  for (int frame = 1; frame <= 12; ++frame) {
    Frames(1);
    EXPECT_NEAR(outline.outlineWidth, frame * perFrame, 1e-4f) << "frame " << frame;
  }
  Frames(1);
  EXPECT_FLOAT_EQ(outline.outlineWidth, 2) << "the last step lands on the target";
  // A width set by hand stays only if nothing writes it any more; a routine still running would
  // put it back to 2 on the next frame.
  outline.outlineWidth = 1.5f;
  Frames(3);
  EXPECT_EQ(outline.outlineWidth, 1.5f) << "the animation has ended";
}

TEST_F(FishTest, ADisplayFishFleesButIsNeverCaught) {
  Fish& fish = MakeFish("Sardine", {0, -0.2f, 0}, area);
  fish.isCatchable = false;
  Frames(1);
  auto& chaser = Chaser({-1, -0.2f, 0});
  chaser.Enter(fish);
  Seconds(3);
  // Being chased and being caught are separate: the refusal stops the catch, while the flight goes
  // on as for any fish.
  EXPECT_TRUE(BehaviorOf(fish).GettingChase);
  EXPECT_FALSE(fish.HasCatcher());
  EXPECT_FALSE(fish.IsCatched());
}

TEST_F(FishTest, TheProgressBarRunsDownDuringACatchAndHidesWhenItIsCancelled) {
  Fish& fish = MakeFish("Snapper", {0, -0.2f, 0}, area);
  // The board of this fish asks for level 3, so the level is raised before the fish starts; at the
  // fixture's level 1 it would be locked and no catch would run.
  CurrentLevel::Value = 3;
  Frames(1);
  auto* ui = fish.gameObject().transform().Find("UI")->gameObject().GetComponent<FishUIManager>();
  GameObject& content = *ui->catchProgressContent;
  EXPECT_EQ(ui->txtRequiredLevel->text, "3");
  EXPECT_FALSE(content.activeSelf());
  auto& chaser = Chaser({-1, -0.2f, 0});
  chaser.Enter(fish);
  EXPECT_TRUE(content.activeSelf());
  Seconds(fish.catchDuration / 2);
  const float shown = ui->progressBar->fillAmount;
  EXPECT_LT(shown, 1);
  EXPECT_GT(shown, 0);
  // Half way through, progress is near 1 - 0.5² = 0.75 and falls by about step / catchDuration per
  // frame, so a bar one frame behind stays well within the tolerance.
  EXPECT_NEAR(shown, fish.CatchProgress(), 0.05f)
      << "the bar shows the progress of the frame before";
  chaser.Exit(fish);
  EXPECT_FALSE(content.activeSelf());
  EXPECT_FALSE(ui->isLockActive) << "a fish of the player's level shows no lock";
}

// The player is at the middle of the screen and the fish it catches about it: a drag that
// starts on one of their boards must reach the joystick, not the interface.
TEST_F(FishTest, AFishsBoardShowsItsLockAndBarButLetsThePointerThrough) {
  GameObject& eye = world.CreateObject("Camera");
  eye.SetTag("MainCamera");
  eye.transform().SetPosition({0, 1, -6});  // looking along +z at the fish
  eye.AddComponent<Camera>();
  for (const char* kind : {"Sardine", "Mackerel", "Snapper", "Tuna"}) {
    SCOPED_TRACE(kind);
    Fish& fish = MakeFish(kind, {0, -0.2f, 0}, area);
    Frames(1);
    Transform& board = *fish.transform().Find("UI");
    // The parts are switched on first, as a hidden one could not stop the pointer and the check
    // would prove nothing.
    for (const char* part : {"Progress", "Lock/Sign"})
      board.Find(part)->gameObject().SetActive(true);
    for (const char* part : {"Progress/Bar", "Lock/Sign", "Lock/Sign/Level"}) {
      // The board hangs in the world, so each part's place is projected through the main camera to
      // get the screen point that a press there would have.
      const vec3 at = Camera::main()->WorldToScreenPoint(board.Find(part)->Position());
      EXPECT_EQ(WidgetAt(vec2(at)), nullptr) << part;
    }
    Destroy(fish.gameObject());
    Frames(1);
  }
}

TEST_F(FishTest, ALockedFishShowsItsLockOnceAndDropsItAfterTheChase) {
  Fish& fish = MakeFish("Tuna", {0, -0.2f, 0}, area);
  Frames(1);
  auto* ui = fish.gameObject().transform().Find("UI")->gameObject().GetComponent<FishUIManager>();
  auto& chaser = Chaser({-1, -0.2f, 0});
  chaser.Enter(fish);
  EXPECT_TRUE(ui->isLockActive);
  EXPECT_TRUE(ui->lockdAnim->IsPlaying("LockPopUp"));
  chaser.Exit(fish);
  Frames(2);
  chaser.Enter(fish);  // chased again in quick succession: the lock is up already
  Frames(2);
  EXPECT_FALSE(fish.HasCatcher()) << "a locked fish is never caught";
  chaser.Exit(fish);
  // The two waits bracket the moment the lock goes: still up 0.45 s after the last exit, gone by
  // 1.55 s.
  Seconds(0.45f);
  EXPECT_TRUE(ui->isLockActive);
  Seconds(1.1f);
  EXPECT_FALSE(ui->isLockActive);
}

}  // namespace
