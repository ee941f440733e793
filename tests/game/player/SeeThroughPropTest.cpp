/*
 * Checks that a prop on the line from the camera to the player fades down to its faded opacity,
 * and returns to full once the player is in sight again. The fixture builds a small world of its
 * own and steps it by hand in fixed frames. The result is read from the prop and also from its
 * child's renderer, where the fade has to arrive.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/CameraManager.h"
#include "game/player/SeeThroughProp.h"
#include "tests/support/FrameStep.h"

using namespace engine;

namespace {

// A camera 10 up and 10 back from the player at the origin, a tall box between them and one
// beside.
struct SeeThroughPropTest : ::testing::Test {
  SeeThroughPropTest() {
    GameObject& eye = world.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    eye.transform().SetPosition({0, 10, -10});
    eye.transform().LookAt({0, 0, 0});
    world.CreateObject("Rig").AddComponent<CameraManager>().FocusSet(player.transform(), 0);
  }
  SeeThroughProp& Prop(const char* name, vec3 at) {
    GameObject& prop = world.CreateObject(name);
    GameObject& body = world.CreateObject("Body");
    body.transform().SetParent(&prop.transform());
    // The line of sight drops from height 10 at z -10 to the ground at the origin, so it is 3 high
    // at z -3. A prop at x 0 stands in it; one at x 4 does not.
    body.transform().SetPosition(at);
    body.transform().SetLocalScale({2, 4, 2});
    body.AddComponent<MeshRenderer>();
    return prop.AddComponent<SeeThroughProp>();
  }
  void Seconds(float s) {
    // Adding a half rounds to the nearest frame, so a quotient just under a whole number loses
    // none.
    for (int i = 0; i < int(s / testing_support::kStep + 0.5f); ++i)
      world.Frame(testing_support::kStep);
  }

  // Has to be declared before the player, whose initializer creates an object in it.
  World world;
  GameObject& player = world.CreateObject("Player");
};

TEST_F(SeeThroughPropTest, APropBetweenTheCameraAndThePlayerFadesWhileItHidesThem) {
  SeeThroughProp& between = Prop("Palm", {0, 2, -3});
  SeeThroughProp& beside = Prop("Umbrella", {4, 2, -3});
  const MeshRenderer& body =
      *between.gameObject().transform().GetChild(0).gameObject().GetComponent<MeshRenderer>();
  world.Frame(testing_support::kStep);
  EXPECT_TRUE(between.IsInTheWay());
  EXPECT_FALSE(beside.IsInTheWay());
  Seconds(0.1f);
  EXPECT_GT(between.opacity(), between.fadedOpacity) << "it fades over a moment";
  EXPECT_LT(between.opacity(), 1);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(body.fade, between.fadedOpacity);
  EXPECT_EQ(beside.opacity(), 1);

  player.transform().SetPosition({-5, 0, 0});  // in sight past it
  Seconds(0.5f);
  EXPECT_FALSE(between.IsInTheWay());
  EXPECT_EQ(body.fade, 1);
}

}  // namespace
