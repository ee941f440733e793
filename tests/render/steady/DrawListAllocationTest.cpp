// Building the frame's draw lists must not touch the heap once the lists have grown to the
// scene: counts every operator new while a busy scene is built, frame after frame. A program of
// its own, since it replaces the global allocator.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "tests/support/CountingAllocator.h"
#include "tools/scenes/RenderScenes.h"

using testing_support::g_allocations;
using testing_support::g_counting;

using namespace engine;

namespace {

TEST(DrawListAllocationTest, BuildingABusySceneAllocatesNothingOnceWarm) {
  World world;
  tools::BuildRenderTestScene(world);  // every kind of thing drawn, particles and trail moving
  Atlas atlas;
  DrawListBuilder builder(atlas);
  DrawList list;
  HudList hud;
  const Camera& camera = *Camera::main();
  auto frame = [&] {
    world.Frame(1.f / 60.f);
    g_counting = true;
    builder.Build(camera, list);
    builder.BuildHud(hud);
    g_counting = false;
  };
  for (int i = 0; i < 120; ++i) frame();  // particles and the trail reach their full size
  g_allocations = 0;
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_EQ(g_allocations, 0u);
  EXPECT_FALSE(list.instances.empty());
  EXPECT_FALSE(list.glows.empty());
  EXPECT_FALSE(list.outlines.empty());
  EXPECT_GT(list.effects.size(), 100u);  // particles, trail, line, sprite, shadows and text
  EXPECT_FALSE(hud.vertices.empty());
}

}  // namespace
