// What a landed item does: the glow sweep over its meshes, a fish's bounce, a dish's swell on
// its plate before food and plate shine.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/AnimationPlayer.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/inventory/FishStackAnimation.h"
#include "game/inventory/GlowLine.h"
#include "game/inventory/PlateStackAnimation.h"
#include "game/inventory/StackPivot.h"
#include "tests/support/TestGame.h"

using namespace engine;

namespace {

struct StackAnimationTest : testing_support::GameTest {
  // Thirty steps a second: the frame counts in these tests rest on it, so a flight of 0.35 s takes
  // 10.5 frames and has landed at the 11th.
  StackAnimationTest() : GameTest({.step = 1.f / 30}) {
    GameObject& eye = world.CreateObject("Camera");
    // The glow places its band by where the mesh is on the screen, which takes a camera.
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    eye.transform().SetPosition({0, 2, -6});
    pivot.transform().SetPosition({0, 0, 0});
    pivot.stackCount = 4;
  }
  static bool Sweeping(const GlowLine& glow) {
    // A zero box means that no sweep is running, since the glow empties it at the end.
    return glow.Glowmat().GetVector("_ScreenBound") != vec4(0);
  }
  static vec2 Band(const GlowLine& glow) { return glow.Glowmat().GetTextureOffset("_GlowTex"); }
  StackData& Copy(const char* name) {
    // Starts away from the pile at the origin, so that there is a way to fly.
    GameObject& copy = Instantiate(Assets::LoadTemplate(name), vec3(2, 1, 0), quat(1, 0, 0, 0));
    return *copy.GetComponent<StackData>();
  }

  StackPivot& pivot = world.CreateObject("Pile").AddComponent<StackPivot>();
};

TEST_F(StackAnimationTest, AGlowSweepsItsBandAcrossTheMeshOnScreenThenEmptiesItsBox) {
  GameObject& box = world.CreateObject("Box");
  auto& renderer = box.AddComponent<MeshRenderer>();
  GlowLine& glow = box.AddComponent<GlowLine>();
  glow.Duration = 1;
  // Stops the test on failure, because materials[1] is read below.
  ASSERT_EQ(renderer.materials.size(), 2u) << "the glow's copy joins the renderer's materials";
  EXPECT_EQ(renderer.materials[1].shading, Shading::GlowLine);
  EXPECT_FALSE(Sweeping(glow));

  Frames(1);
  glow.Glow();
  Frames(29);  // the 30th step of a second at 30 frames a second
  const vec4 bound = glow.Glowmat().GetVector("_ScreenBound");
  // The screen runs from 0 to 1, so a box round its middle has 0.5 between these two.
  EXPECT_LT(bound.x, 0.5f);  // the box round the middle of the screen
  EXPECT_GT(bound.y, 0.5f);
  EXPECT_EQ(Band(glow), vec2(-1, 1));
  EXPECT_EQ(renderer.materials[1].GetVector("_ScreenBound"), bound)
      << "the renderer's copy follows";
  Frames(1);
  EXPECT_FALSE(Sweeping(glow));
  EXPECT_FALSE(renderer.materials[1].GetVector("_ScreenBound") != vec4(0));

  // Disabling takes the glow's copy out again and leaves the renderer its own material.
  glow.SetEnabled(false);
  EXPECT_EQ(renderer.materials.size(), 1u);
}

TEST_F(StackAnimationTest, AFishBouncesAndShinesOnceItHasLandedOnThePile) {
  StackData& fish = Copy("kitchen/CaughtFish_Sardine");
  Frames(1);  // its listener subscribes in its start step
  auto& bounce = *fish.gameObject().GetComponentInChildren<AnimationPlayer>();
  const GlowLine& glow = *fish.gameObject().GetComponentInChildren<GlowLine>();
  pivot.AddItem(fish, quat(1, 0, 0, 0), 0.35f, 1);
  Frames(10);  // 0.33 s: still in flight
  EXPECT_FALSE(bounce.IsPlaying("PlaceBounce"));
  EXPECT_FALSE(Sweeping(glow));
  // Twelve frames make 0.4 s, past the 0.35 s of flight and the further step after which its end
  // is told.
  Frames(2);
  EXPECT_TRUE(bounce.IsPlaying("PlaceBounce"));
  EXPECT_TRUE(Sweeping(glow));
}

TEST_F(StackAnimationTest, ADishSwellsOnItsPlateAndThenItsFoodAndWareShine) {
  StackData& dish = Copy("kitchen/Dish_Sardine");
  Frames(1);
  auto& swell = *dish.gameObject().GetComponentInChildren<PlateStackAnimation>();
  pivot.AddItem(dish, quat(1, 0, 0, 0), 0.15f, 0.5f);
  // Six frames are 0.2 s, and the flight takes 0.15 s.
  Frames(6);  // landed a step ago
  float largest = 0;
  for (int i = 0; i < 10; ++i) {  // the 0.35 s swell
    // The largest height is kept because the dish is back at its normal size when the swell is
    // over. The ten frames cover 0.33 s of it, and the food must not shine during them.
    largest = std::max(largest, swell.transform().LocalScale().y);
    EXPECT_FALSE(Sweeping(*swell.foodGlowLine));
    Frames(1);
  }
  // The eleventh frame reaches 0.37 s, past the end of the swell, and the shine may start.
  Frames(1);
  EXPECT_GT(largest, 1.1f);
  EXPECT_FLOAT_EQ(swell.transform().LocalScale().y, 1);
  EXPECT_TRUE(Sweeping(*swell.foodGlowLine));
  EXPECT_TRUE(Sweeping(*swell.plateGlowLine));
}

}  // namespace
