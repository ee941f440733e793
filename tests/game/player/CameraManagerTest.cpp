/*
 * Checks how the camera rig chooses what to follow and how the camera is framed for the screen's
 * shape. FocusSet puts a target on a stack with a duration, and a timer that runs out removes
 * entries from the top, whichever target it was started for. The rig then moves toward the top
 * entry frame by frame, so tests play frames between their checks. The screen fit is tested apart,
 * in a new world for each screen size.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "game/player/CameraManager.h"
#include "game/player/CameraScreenFit.h"
#include "tests/support/FrameStep.h"

using namespace engine;

namespace {

using testing_support::kStep;

struct CameraManagerTest : ::testing::Test {
  GameObject& Target(const char* name, vec3 at) {
    GameObject& target = world.CreateObject(name);
    target.transform().SetPosition(at);
    return target;
  }
  void Seconds(float seconds) {
    // Adding a half before the cast rounds to the nearest frame; a quotient just under a whole
    // number would otherwise lose one. At 1/60 s, 1.9 s is 114 frames.
    for (int frames = static_cast<int>(seconds / kStep + 0.5f); frames > 0; --frames)
      world.Frame(kStep);
  }
  // Needs a target to be set, since a new camera's FocusTarget is null.
  const std::string& Followed() const { return camera.FocusTarget()->name(); }

  // The world must be declared first: the initializers of the camera and the player create their
  // objects in it.
  World world;
  CameraManager& camera = world.CreateObject("Rig").AddComponent<CameraManager>();
  GameObject& player = Target("Player", {0, 0, 0});
};

TEST_F(CameraManagerTest, ThePlayerFocusedForNoTimeStaysTheBaseTarget) {
  EXPECT_EQ(CameraManager::instance, &camera);
  EXPECT_EQ(camera.FocusTarget(), nullptr);
  camera.FocusSet(player.transform(), 0);
  Seconds(1);
  EXPECT_EQ(Followed(), "Player");
}

TEST_F(CameraManagerTest, AFocusForAWhileReturnsToThePlayerAfterIt) {
  camera.FocusSet(player.transform(), 0);
  // Without this frame the zero timer would still be pending when the station is added, and would
  // remove the station instead of finding the player alone.
  world.Frame(kStep);  // the player's own timer has fired
  camera.FocusSet(Target("Station", {4, 0, 0}).transform(), 2);
  Seconds(1.9f);
  EXPECT_EQ(Followed(), "Station");
  Seconds(0.15f);
  EXPECT_EQ(Followed(), "Player");
}

TEST_F(CameraManagerTest, TheFirstTimerToEndRemovesTheTopOfThreeEntries) {
  camera.FocusSet(player.transform(), 0);
  world.Frame(kStep);
  camera.FocusSet(Target("A", {4, 0, 0}).transform(), 1);
  camera.FocusSet(Target("B", {8, 0, 0}).transform(), 2);
  Seconds(0.5f);
  EXPECT_EQ(Followed(), "B");
  Seconds(0.6f);
  EXPECT_EQ(Followed(), "A") << "A's timer removed B";
  // B's timer ends at 2 s, when B is already gone, and takes A off instead.
  Seconds(1);
  EXPECT_EQ(Followed(), "Player");
}

TEST_F(CameraManagerTest, RemovalTakesHalfTheStackRoundedDownAndNeverItsBottom) {
  struct Case {
    int entries;
    const char* followedAfter;
  } cases[] = {{1, "T1"}, {2, "T1"}, {3, "T2"}, {4, "T2"}, {5, "T3"}};
  for (const Case& c : cases) {
    CameraManager& rig = world.CreateObject("Rig").AddComponent<CameraManager>();
    for (int i = 1; i <= c.entries; ++i)
      rig.FocusSet(Target(std::string("T").append(std::to_string(i)).c_str(), {}).transform(), 100);
    // No frame has run, so none of the 100 s timers has fired and this call is the only removal.
    rig.FocusTargetRemove();
    EXPECT_EQ(rig.FocusTarget()->name(), c.followedAfter) << c.entries << " entries";
  }
}

TEST_F(CameraManagerTest, TheRigClosesItsShareOfTheGapEachFrameWithoutTurning) {
  camera.chaseLerpSpeed = 6;  // a tenth of the gap in a 1/60 s frame
  camera.transform().SetRotation(Euler(0, 30, 0));
  GameObject& far = Target("Far", {10, 0, -20});
  camera.FocusSet(far.transform(), 0);
  world.Frame(kStep);
  // A tenth of the gap (10, 0, -20), measured from the origin, is (1, 0, -2).
  EXPECT_NEAR(glm::distance(camera.transform().Position(), vec3(1, 0, -2)), 0, 1e-4f);
  Seconds(3);
  EXPECT_NEAR(glm::distance(camera.transform().Position(), far.transform().Position()), 0, 1e-3f);
  EXPECT_NEAR(Angle(camera.transform().Rotation(), Euler(0, 30, 0)), 0, 1e-3f);
}

}  // namespace

// Upright the view keeps its width and shows the player a little below the middle; sideways it
// shows more height from further out, the player lower; a square screen is in between.
TEST(CameraScreenFitTest, FramesThePlayerOnEveryScreenShape) {
  struct Case {
    int width, height;
    float verticalFieldOfView, playerOnScreen, cameraHeight;
  } cases[] = {{720, 1280, 65.81f, 0.35f, 12},
               {1280, 720, 46, 0.3f, 14.5f},
               {1000, 1000, 42.16f, 0.332f, 12.9f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Screen::SetSize(c.width, c.height);
    World world;
    GameObject& rig = world.CreateObject("Rig");
    rig.transform().SetPosition({5, 0, -3});
    GameObject& object = world.CreateObject("Camera");
    object.transform().SetParent(&rig.transform());
    object.transform().SetLocalEulerAngles({50, 0, 0});
    // Kept inactive while it is put together, so the fit first runs with the parent, tilt and
    // camera in place. The checks follow activation without a frame between.
    object.SetActive(false);
    Camera& camera = object.AddComponent<Camera>();
    object.AddComponent<CameraScreenFit>();
    object.SetActive(true);
    EXPECT_NEAR(camera.fieldOfView, c.verticalFieldOfView, 0.01f);
    // Screen y counts from the bottom, so a share of 0.35 is below the middle.
    vec3 player = camera.WorldToScreenPoint(rig.transform().Position());
    EXPECT_NEAR(player.x, c.width / 2.f, 0.5f) << "in the middle across";
    EXPECT_NEAR(player.y / float(c.height), c.playerOnScreen, 0.005f);
    EXPECT_NEAR(object.transform().Position().y, c.cameraHeight, 0.05f);
  }
  // The screen size is shared static state, so the upright size is put back for whatever runs
  // next.
  Screen::SetSize(720, 1280);
}
