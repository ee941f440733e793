// A steady frame must not touch the heap: counts every operator new during frames of a busy
// world once it has warmed up. A program of its own, since it replaces the global allocator.
#include <gtest/gtest.h>

// The replaced operators below pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <cstdlib>
#include <new>

#include "engine/core/Event.h"
#include "engine/core/World.h"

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

struct Busy : Component {
  void Update() override {
    transform().SetLocalPosition(transform().LocalPosition() + vec3(0, 0, Time::deltaTime()));
    changed.Raise(++updates);
  }
  void OnChanged(int) { ++heard; }
  Routine Frames() {
    for (;;) co_await NextFrame{};
  }
  Routine Timer() {
    for (;;) co_await Seconds(0.1f);
  }
  Routine Watch() {
    for (;;) {
      co_await Until([this] { return updates % 3 == 0; });
      co_await EndOfFrame{};
    }
  }
  Event<int> changed;
  int updates = 0, heard = 0;
};

TEST(SteadyFrameAllocationTest, BusyFramesAllocateNothingOnceWarm) {
  World world;
  for (int i = 0; i < 100; ++i) {
    auto& b = world.CreateObject("busy").AddComponent<Busy>();
    b.changed.Add(&b, &Busy::OnChanged);
    b.StartRoutine(b.Frames());
    b.StartRoutine(b.Timer());
    b.StartRoutine(b.Watch());
  }
  for (int i = 0; i < 30; ++i) world.Frame(1.f / 60.f);
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 100; ++i) world.Frame(1.f / 60.f);
  g_counting = false;
  EXPECT_EQ(g_allocations, 0u);
  EXPECT_GT(world.FindObjectOfType<Busy>()->heard, 100);
}

}  // namespace
