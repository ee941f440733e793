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
    for (int frames = static_cast<int>(seconds / kStep + 0.5f); frames > 0; --frames)
      world.Frame(kStep);
  }
  const std::string& Followed() const { return camera.FocusTarget()->name(); }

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
  EXPECT_NEAR(glm::distance(camera.transform().Position(), vec3(1, 0, -2)), 0, 1e-4f);
  Seconds(3);
  EXPECT_NEAR(glm::distance(camera.transform().Position(), far.transform().Position()), 0, 1e-3f);
  EXPECT_NEAR(Angle(camera.transform().Rotation(), Euler(0, 30, 0)), 0, 1e-3f);
}

}  // namespace

TEST(CameraScreenFitTest, TheShorterScreenSideKeepsItsViewUprightAndSideways) {
  struct Case {
    int width, height;
    float verticalFieldOfView;
  } cases[] = {{720, 1280, 60.02f}, {1280, 720, 36}, {1000, 1000, 36}};
  for (const Case& c : cases) {
    Screen::SetSize(c.width, c.height);
    World world;
    GameObject& object = world.CreateObject("Camera");
    object.SetActive(false);
    Camera& camera = object.AddComponent<Camera>();
    object.AddComponent<CameraScreenFit>().shorterSideFieldOfView = 36;
    object.SetActive(true);
    EXPECT_NEAR(camera.fieldOfView, c.verticalFieldOfView, 0.01f) << c.width << "x" << c.height;
  }
  Screen::SetSize(720, 1280);
}
