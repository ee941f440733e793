// Building the frame's draw lists must not touch the heap once the lists have grown to the
// scene: counts every operator new while a busy scene is built, frame after frame. A program of
// its own, since it replaces the global allocator.
#include <gtest/gtest.h>

// The replaced operators below pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <cstdlib>
#include <new>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "tools/scenes/RenderScenes.h"

namespace {
bool g_counting = false;
size_t g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (g_counting) ++g_allocations;
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
