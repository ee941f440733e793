/*
 * Runs particle systems and trails through simulated frames and checks how many particles or
 * points are alive at given moments. Time moves only when a test calls Frame or the fixture's Run,
 * so lifetimes and emission can be worked out by hand. Systems are configured first and then
 * started with Play, which releases the burst at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

struct EffectsTest : ::testing::Test {
  World world;
  void Run(float seconds, float step = 0.1f) {
    // The small margin absorbs rounding in the summed steps, so Run(0.5f) makes five frames and
    // not a sixth.
    for (float t = 0; t < seconds - 1e-4f; t += step) world.Frame(step);
  }
  ParticleSystem& System(const char* name, Transform* parent = nullptr) {
    auto& p = world.CreateObject(name, parent).AddComponent<ParticleSystem>();
    // With these numbers a system starts with 5 particles, and steady emission keeps about 10 *
    // 0.5 = 5 alive.
    p.burst = 5;
    p.emissionRate = 10;
    p.startLifetime = 0.5f;
    return p;
  }
};

TEST_F(EffectsTest, ACycleBurstsEmitsForItsDurationAndItsParticlesThenDie) {
  ParticleSystem& effect = System("puff");
  ParticleSystem& inner = System("inner", &effect.transform());
  inner.burst = 3;
  effect.Play();  // plays the systems below too
  EXPECT_EQ(effect.particleCount(), 5);
  EXPECT_EQ(inner.particleCount(), 3);
  Run(0.5f);
  EXPECT_TRUE(effect.isEmitting());
  EXPECT_EQ(effect.particleCount(), 5);  // the burst has died, half a second's emission lives
  Run(0.6f);
  EXPECT_FALSE(effect.isEmitting());
  EXPECT_TRUE(effect.isPlaying());  // its last particles still fly
  // Now 1.7 seconds in. Emission had ended by 1.1, so even the last particle has outlived its 0.5
  // seconds.
  Run(0.6f);
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_EQ(inner.particleCount(), 0);
}

TEST_F(EffectsTest, StopEndsTheEmissionAndLoopsGoOnUntilThen) {
  ParticleSystem& fire = System("fire");
  fire.loop = true;
  fire.maxParticles = 4;
  fire.Play();
  EXPECT_EQ(fire.particleCount(), 4);  // the cap holds the burst back
  Run(3);
  EXPECT_TRUE(fire.isEmitting());
  fire.Stop();
  Run(0.6f);
  EXPECT_EQ(fire.particleCount(), 0);
}

TEST_F(EffectsTest, ParticlesFallAndLeaveTheGamesRandomNumbersAlone) {
  Random::InitState(7);
  // Takes the first value for the seed, then seeds again. Had the particles drawn from the same
  // generator, the later value would differ.
  float expected = Random::value();
  Random::InitState(7);
  ParticleSystem& drop = System("drop");
  drop.startSpeed = 0;
  drop.emissionRate = 0;
  drop.gravityModifier = 1;
  drop.startLifetime = 5;
  drop.Play();
  Run(1);
  EXPECT_EQ(Random::value(), expected);
  // Under a gravity of about 9.8 a second's fall is some 4.9 units; the limit of -4 leaves room
  // for the error of the 0.1 second steps.
  for (const auto& p : drop.particles()) EXPECT_LT(p.position.y, -4);
}

TEST_F(EffectsTest, ATrailKeepsPointsAsItMovesAndLetsThemFade) {
  GameObject& runner = world.CreateObject("runner");
  TrailRenderer& trail = runner.AddComponent<TrailRenderer>();
  trail.minVertexDistance = 0.25f;
  trail.time = 0.5f;
  auto points = [&] {
    std::vector<float> xs;
    for (int i = 0; i < trail.positionCount(); ++i) xs.push_back(trail.GetPosition(i).x);
    return xs;
  };
  for (int frame = 0; frame < 8; ++frame) {
    runner.transform().SetPosition(vec3(0.1f * float(frame), 0, 0));
    world.Frame(0.1f);
  }
  // Every third step is far enough from the last point; points older than half a second go.
  EXPECT_EQ(points().size(), 2u);
  EXPECT_NEAR(points()[0], 0.3f, 1e-4f);
  EXPECT_NEAR(points()[1], 0.6f, 1e-4f);
  trail.emitting = false;
  // With emitting off, even this long jump must not add a point.
  runner.transform().SetPosition(vec3(5, 0, 0));
  // The point at 0.3 was laid in the fourth frame and is now about 0.7 seconds old, so it is gone;
  // the one at 0.6 is about 0.4 old and stays until the next run.
  Run(0.3f);
  EXPECT_EQ(points().size(), 1u);
  Run(0.3f);
  EXPECT_TRUE(points().empty());
}

}  // namespace
