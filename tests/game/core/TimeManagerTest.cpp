/*
 * Checks one smoothed frame step through a single run: before a manager exists, after twelve
 * frames of varying length and time scale, and after its object is destroyed.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/TimeManager.h"

using namespace engine;

namespace {

TEST(TimeManagerTest, AveragesTheFrameStepWithTheLastTenScaledSamples) {
  World world;
  world.Frame(0.05f);
  EXPECT_FLOAT_EQ(TimeManager::smoothDeltaTime(), 0.05f) << "no sample yet: the plain step";

  GameObject& clock = world.CreateObject("clock");
  clock.AddComponent<TimeManager>();
  std::vector<float> samples;
  for (int frame = 1; frame <= 12; ++frame) {
    const float step = 0.01f * frame;
    Time::SetTimeScale(frame % 2 ? 1.f : 0.5f);
    world.Frame(step);
    samples.push_back(step * Time::timeScale());
  }
  // Only frames 3 to 12 are kept; the divisor is 11 because the current step joins those ten.
  const float kept = std::accumulate(samples.end() - 10, samples.end(), 0.f);
  EXPECT_FLOAT_EQ(TimeManager::smoothDeltaTime(), (Time::deltaTime() + kept) / 11);

  Destroy(clock);
  world.Frame(0.02f);
  EXPECT_FLOAT_EQ(TimeManager::smoothDeltaTime(), Time::deltaTime())
      << "the next scene's starts anew";
}

}  // namespace
