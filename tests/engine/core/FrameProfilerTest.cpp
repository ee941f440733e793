// The developer overlay's timers: on a clock that moves only when the work moves it, each part
// of the frame shows exactly the time it took, and the parts add up to the frame.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/FrameProfiler.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

uint64_t g_profilerNow = 0;  // nanoseconds of the test's clock
uint64_t ProfilerTestClock() { return g_profilerNow; }

// Work of a known length in every phase it takes part in.
struct ProfiledWork : Component {
  void Update() override { g_profilerNow += 3000; }
  void LateUpdate() override { g_profilerNow += 200; }
  Routine Waits() {
    for (;;) {
      co_await NextFrame{};
      g_profilerNow += 500;
    }
  }

 protected:
  void Start() override { StartRoutine(Waits()); }
};

// Physics works in its fixed steps, the others when they render.
template <SystemSlot S, uint64_t kCost>
struct ProfiledSystem final : WorldSystem {
  static constexpr SystemSlot kSlot = S;
  explicit ProfiledSystem(World&) {}
  void FixedStep(float) override { g_profilerNow += S == SystemSlot::Physics ? kCost : 0; }
  void Render() override { g_profilerNow += S == SystemSlot::Physics ? 0 : kCost; }
};

struct FrameProfilerTest : ::testing::Test {
  FrameProfilerTest() {
    world.profiler().SetClock(&ProfilerTestClock);
    world.profiler().SetEnabled(true);
    world.Add<ProfiledSystem<SystemSlot::Physics, 700>>();
    world.Add<ProfiledSystem<SystemSlot::Render, 2000>>();
    world.CreateObject("busy").AddComponent<ProfiledWork>();
    world.Frame(0.02f);  // Start, and the routine's first wait
  }
  uint64_t Section(const FrameProfiler::Frame& f, FrameSection s) {
    return f.sections[static_cast<size_t>(s)];
  }
  World world;
};

TEST_F(FrameProfilerTest, EachPartShowsItsOwnTimeAndThePartsAddUpToTheFrame) {
  world.Frame(0.04f);  // two physics steps
  const FrameProfiler::Frame& f = world.profiler().Recent(0);
  EXPECT_EQ(Section(f, FrameSection::Update), 3200u);
  EXPECT_EQ(Section(f, FrameSection::Routines), 500u);
  EXPECT_EQ(Section(f, FrameSection::Physics), 2 * 700u);
  EXPECT_EQ(Section(f, FrameSection::Render), 2000u);
  EXPECT_EQ(Section(f, FrameSection::Other), 0u);
  uint64_t sum = 0;
  for (uint64_t s : f.sections) sum += s;
  EXPECT_EQ(sum, f.total);
  EXPECT_EQ(f.total, 3200u + 500u + 1400u + 2000u);
}

// A window's loop opens the frame around the world's: presenting and time outside any scope
// count too, and the world's frame is no frame of its own.
TEST_F(FrameProfilerTest, AnOuterFrameHoldsTheWorldsAndTheTimeOutsideEveryScope) {
  FrameProfiler& profiler = world.profiler();
  const size_t before = profiler.frameCount();
  profiler.BeginFrame();
  g_profilerNow += 40;  // outside every scope
  world.Frame(0.02f);
  {
    FrameProfiler::Scope present(profiler, FrameSection::Present);
    g_profilerNow += 1000;
  }
  profiler.EndFrame();
  ASSERT_EQ(profiler.frameCount(), before + 1);
  const FrameProfiler::Frame& f = profiler.Recent(0);
  EXPECT_EQ(Section(f, FrameSection::Present), 1000u);
  EXPECT_EQ(Section(f, FrameSection::Other), 40u);
  EXPECT_EQ(f.total, 40u + 3200u + 500u + 700u + 2000u + 1000u);  // one physics step
  EXPECT_EQ(profiler.Average(2).total, (f.total + profiler.Recent(1).total) / 2);
}

TEST_F(FrameProfilerTest, OffItMeasuresNothing) {
  world.profiler().SetEnabled(false);
  const size_t before = world.profiler().frameCount();
  world.Frame(0.02f);
  EXPECT_EQ(world.profiler().frameCount(), before);
}

}  // namespace
