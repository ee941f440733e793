/*
 * Checks how a camera converts between world, viewport and screen points, and how the main camera
 * is picked. Each test starts with a new world holding one untagged camera and a screen of 720 by
 * 1280. The screen size is shared static state that the camera's aspect depends on, so the fixture
 * sets it before a test and again afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

void ExpectNear(vec3 a, vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

struct CameraTest : ::testing::Test {
  CameraTest() { Screen::SetSize(720, 1280); }
  ~CameraTest() override { Screen::SetSize(720, 1280); }
  World world;
  Camera& camera = world.CreateObject("eye").AddComponent<Camera>();
};

TEST_F(CameraTest, RightIsRightAndUpIsUpLookingAlongForward) {
  // Looking along +z from the origin: +x lies right of the centre, +y above it.
  ExpectNear(camera.WorldToViewportPoint(vec3(0, 0, 10)), vec3(0.5f, 0.5f, 10));
  vec3 right = camera.WorldToViewportPoint(vec3(1, 0, 10));
  vec3 up = camera.WorldToViewportPoint(vec3(0, 1, 10));
  EXPECT_GT(right.x, 0.5f);
  EXPECT_NEAR(right.y, 0.5f, 1e-5f);
  EXPECT_GT(up.y, 0.5f);
  // The field of view is vertical: the top edge is tan(30 degrees) up at 60 degrees.
  float edge = 10 * glm::tan(glm::radians(30.f));
  // At depth 10 the half height is 10 * tan(30°), about 5.77. The half width is that times the
  // aspect of 720 / 1280 = 0.5625, about 3.25.
  EXPECT_NEAR(camera.WorldToViewportPoint(vec3(0, edge, 10)).y, 1, 1e-4f);
  EXPECT_NEAR(camera.WorldToViewportPoint(vec3(edge * camera.aspect(), 0, 10)).x, 1, 1e-4f);

  // Turned to look along +x, the world's -z is on the right.
  camera.transform().SetEulerAngles(vec3(0, 90, 0));
  EXPECT_GT(camera.WorldToViewportPoint(vec3(10, 0, -1)).x, 0.5f);
  EXPECT_NEAR(camera.WorldToViewportPoint(vec3(10, 0, 0)).z, 10, 1e-4f);
}

TEST_F(CameraTest, ViewportAndScreenPointsRoundTripThroughTheWorld) {
  struct Case {
    const char* name;
    bool orthographic;
    vec3 position, euler;
  };
  const Case cases[] = {
      {"perspective at the origin", false, vec3(0), vec3(0)},
      {"perspective looking down at the harbour", false, vec3(2, 10, -9), vec3(50, 20, 0)},
      {"orthographic, turned", true, vec3(-3, 4, 1), vec3(10, -70, 0)},
  };
  // x and y are fractions of the viewport counted from the lower left; z is a depth in world
  // units.
  const vec3 points[] = {{0.5f, 0.5f, 1}, {0, 0, 3}, {1, 1, 12}, {0.2f, 0.9f, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera.orthographic = c.orthographic;
    camera.transform().SetPosition(c.position);
    camera.transform().SetEulerAngles(c.euler);
    for (vec3 v : points) {
      vec3 world = camera.ViewportToWorldPoint(v);
      ExpectNear(camera.WorldToViewportPoint(world), v);
      // Depth is measured along the forward axis, not along the line from the eye, so a corner
      // point and a centre point of equal z lie in one plane across the view.
      EXPECT_NEAR(glm::dot(world - c.position, camera.transform().Forward()), v.z, 1e-3f);
      vec3 screen = camera.ViewportToScreenPoint(v);
      ExpectNear(screen, vec3(v.x * 720, v.y * 1280, v.z));
      ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-2f);
      Ray ray = camera.ScreenPointToRay(screen);
      // The ray's origin is left open: the point is projected onto the ray and must coincide with
      // its projection. This needs a direction of unit length.
      float along = glm::dot(world - ray.origin, ray.direction);
      ExpectNear(ray.GetPoint(along), world, 1e-2f);
    }
  }
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneOfLowestDepth) {
  EXPECT_EQ(Camera::main(), nullptr);  // untagged cameras are not the main one
  GameObject& a = world.CreateObject("a");
  a.SetTag("MainCamera");
  a.AddComponent<Camera>().depth = 2;
  GameObject& b = world.CreateObject("b");
  b.SetTag("MainCamera");
  Camera& low = b.AddComponent<Camera>();
  low.depth = -1;
  EXPECT_EQ(Camera::main(), &low);
  // With the camera of depth -1 inactive, the choice falls to the tagged one of depth 2.
  b.SetActive(false);
  EXPECT_EQ(Camera::main(), a.GetComponent<Camera>());
}

}  // namespace
