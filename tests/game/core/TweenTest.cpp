#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/TimeManager.h"
#include "game/core/Tween.h"
#include "tests/support/TestGame.h"

using namespace engine;

namespace {

// Runs one tween and notes, at every LateUpdate (after the routine phase, before the frame's
// end), the share the tween has reached, and the frame in which the routine goes on after it.
struct Animated : Component {
  Routine Run(float duration, TweenPace pace) {
    co_await Tween(
        duration, [this](float t) { share = t; }, pace);
    doneAt = static_cast<int>(Time::frameCount());
  }
  void LateUpdate() override { seen.push_back(share); }

  float share = 0;
  int doneAt = -1;
  std::vector<float> seen;
};

// 1/64 s is exact in binary, so an eighth of a second takes exactly eight steps.
struct TweenTest : testing_support::GameTest {
  TweenTest() : GameTest({.content = testing_support::Content::Own, .step = 1.f / 64}) {
    Frames(1);
  }
  Animated& animated = world.CreateObject("animated").AddComponent<Animated>();
};

TEST_F(TweenTest, StepsOnceAFrameLandsExactlyOnTheTargetAndEndsTheStepAfter) {
  struct Case {
    const char* what;
    float duration;
    TweenPace pace;
    float atOnce;             // the share of the step inside the co_await
    std::vector<float> seen;  // in the LateUpdate of the next frames
    int doneAfter;            // frames after the start; 0: within the start
  };
  const Case cases[] = {
      {"at frame ends",
       0.125f,
       {},
       0.125f,
       {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1, 1},
       8},
      {"twice as fast", 0.125f, {.rate = 2}, 0.25f, {0.25f, 0.5f, 0.75f, 1, 1}, 4},
      {"after Update",
       0.125f,
       {.wait = TweenWait::NextFrame},
       0.125f,
       {0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1, 1, 1},
       8},
      {"no duration", 0, {}, 1, {1}, 0},
      {"no rate", 0.125f, {.rate = 0}, 0, {0, 0, 0}, -1},
  };
  for (const Case& c : cases) {
    animated.StopAllRoutines();
    animated.seen.clear();
    animated.doneAt = -1;
    const int start = static_cast<int>(Time::frameCount());
    animated.StartRoutine(animated.Run(c.duration, c.pace));
    EXPECT_FLOAT_EQ(animated.share, c.atOnce) << c.what;
    Frames(static_cast<int>(c.seen.size()));
    EXPECT_EQ(animated.seen, c.seen) << c.what;
    EXPECT_EQ(animated.doneAt, c.doneAfter < 0 ? -1 : start + c.doneAfter) << c.what;
  }
}

TEST_F(TweenTest, TheSmoothedStepFollowsTheTimeManager) {
  world.CreateObject("clock").AddComponent<TimeManager>();
  for (int i = 0; i < 10; ++i) world.Frame(1.f / 32);  // slow frames fill the samples
  Animated& smoothed = world.CreateObject("smoothed").AddComponent<Animated>();
  const int start = static_cast<int>(Time::frameCount());
  animated.StartRoutine(animated.Run(0.25f, {}));
  smoothed.StartRoutine(smoothed.Run(0.25f, {.step = TweenStep::Smoothed}));
  Frames(20);
  // Both step 1/32 at once. Then the plain one takes 14 steps of 1/64; the smoothed one's
  // steps shrink from 20/704 as samples of 1/64 replace those of 1/32, and take 10.
  EXPECT_EQ(animated.doneAt - start, 15);
  EXPECT_EQ(smoothed.doneAt - start, 11);
}

}  // namespace
