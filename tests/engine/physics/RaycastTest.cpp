/*
 * Casts rays through the scene's physics and checks which collider is hit, what the hit record
 * holds and when nothing may be hit. Small scenes have distances worked out by hand, while a large
 * random one is checked against a plain loop over every collider. The rest covers unusable rays,
 * which must miss and log one line, and physics added to a world that already has a collider.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Log.h"
#include "tests/support/PhysicsScene.h"

using namespace engine;
using testing_support::PhysicsScene;

namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();

TEST(RaycastTest, NearestSolidOnTheMaskWithItsHitRecord) {
  PhysicsScene scene;
  // Along +x from the origin: the caster's own capsule (the ray starts inside it), a trigger,
  // a box on layer 3, a sphere on layer 0.
  scene.Object("caster", {0, -0.5f, 0}).AddComponent<CapsuleCollider>();
  scene.Box("zone", {2, 0, 0}, vec3(1), true);
  auto& crate = scene.Box("crate", {4, 0, 0}, vec3(1));
  crate.gameObject().SetLayer(3);
  crate.gameObject().SetTag("Crate");
  scene.Sphere("buoy", {8, 0, 0}, 1);

  struct Case {
    const char* what;
    float maxDistance;
    LayerMask mask;
    const char* hit;  // none for a miss
    float distance;
  } cases[] = {
      {"every layer", kFar, kAllLayers, "crate", 3.5f},
      {"layer 0 only", kFar, LayerBit(0), "buoy", 7},
      {"layers 0 and 3", kFar, LayerBit(0) | LayerBit(3), "crate", 3.5f},
      {"an empty layer", kFar, LayerBit(5), nullptr, 0},
      {"too short", 3.4f, kAllLayers, nullptr, 0},
      {"exactly long enough", 3.5f, kAllLayers, "crate", 3.5f},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    // The direction has length 2, yet distances are expected in world units: the crate's face at 4
    // - 0.5 = 3.5 and the buoy's at 8 - 1 = 7. The limit is not scaled by that length either, as
    // 3.4 falls short and 3.5 just reaches.
    bool hitSomething = scene.physics.Raycast({0, 0, 0}, {2, 0, 0}, c.maxDistance, c.mask, hit);
    ASSERT_EQ(hitSomething, c.hit != nullptr) << c.what;
    if (!c.hit) continue;
    EXPECT_EQ(hit.collider->name(), c.hit) << c.what;
    EXPECT_FLOAT_EQ(hit.distance, c.distance) << c.what;
    EXPECT_EQ(hit.point, vec3(c.distance, 0, 0)) << c.what;
    EXPECT_EQ(hit.normal, vec3(-1, 0, 0)) << c.what;
  }
  RaycastHit hit;
  ASSERT_TRUE(scene.physics.Raycast({0, 0, 0}, {1, 0, 0}, kFar, kAllLayers, hit));
  EXPECT_EQ(hit.collider->gameObject().tag(), "Crate");
  EXPECT_EQ(hit.collider->layer(), 3);
  Destroy(crate.gameObject());
  // Runs a frame so the destruction has gone through before the kept record is looked at.
  scene.world.Frame(0.02f);
  EXPECT_EQ(hit.collider, nullptr) << "a kept hit record forgets a destroyed collider";
}

// The grid walk against testing every collider, for rays in every direction over a field of
// small and large colliders.
TEST(RaycastTest, AgreesWithTestingEveryCollider) {
  PhysicsScene scene;
  // The fixed seed gives the same numbers on each run, so a failing ray number can be reproduced.
  std::mt19937 random(3);
  auto uniform = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  std::vector<Collider*> all;
  for (int i = 0; i < 1500; ++i) {
    vec3 at{uniform(-50, 50), uniform(-3, 3), uniform(-50, 50)};
    Collider* c;
    // Fifteen of the 1500 are bars 200 long, which reach across the whole field and beyond it.
    if (i % 100 == 0)
      c = &scene.Box("wide", at, {200, 0.5f, 0.5f});
    else if (i % 2)
      c = &scene.Sphere("ball", at, uniform(0.1f, 1));
    else
      c = &scene.Box("crate", at, {uniform(0.2f, 2), uniform(0.2f, 2), uniform(0.2f, 2)});
    c->transform().SetEulerAngles({0, uniform(0, 360), uniform(0, 30)});
    all.push_back(c);
  }
  // The rotations were set after the colliders were made, so they are brought into the physics
  // before the two searches are compared.
  scene.physics.SyncTransforms();
  int hits = 0;
  for (int i = 0; i < 1000; ++i) {
    vec3 origin{uniform(-70, 70), uniform(-4, 4), uniform(-70, 70)};
    // Every tenth ray points straight down and so has no horizontal travel at all.
    vec3 direction =
        i % 10 == 0 ? vec3(0, -1, 0)
                    : glm::normalize(vec3(uniform(-1, 1), uniform(-0.2f, 0.2f), uniform(-1, 1)));
    float reach = i % 3 == 0 ? kFar : uniform(1, 60);
    float nearest = reach;
    Collider* expected = nullptr;
    for (Collider* c : all) {
      RayHit h;
      // The best distance so far is also the limit for the next collider. A first hit exactly at
      // the reach still counts, which the strict comparison alone would reject, and on a later tie
      // the earlier collider stays.
      if (Raycast(c->WorldShape(), origin, direction, nearest, h) &&
          (!expected || h.distance < nearest)) {
        nearest = h.distance;
        expected = c;
      }
    }
    RaycastHit hit;
    ASSERT_EQ(scene.physics.Raycast(origin, direction, reach, kAllLayers, hit), expected != nullptr)
        << "ray " << i;
    if (!expected) continue;
    ++hits;
    EXPECT_EQ(hit.collider.Get(), expected) << "ray " << i;
    EXPECT_NEAR(hit.distance, nearest, 1e-3f) << "ray " << i;  // grazing hits amplify rounding
  }
  // Keeps the test from passing on rays that nearly all miss.
  EXPECT_GT(hits, 200);
}

TEST(RaycastTest, ABadRayHitsNothingAndSaysWhy) {
  PhysicsScene scene;
  // The wall reaches 50 out from the origin on each axis, so a proper ray from z -200 along +z
  // would hit it.
  scene.Box("wall", {0, 0, 0}, vec3(100));
  const vec3 nowhere(std::numeric_limits<float>::quiet_NaN());
  struct Case {
    vec3 origin, direction;
  } cases[] = {{{0, 0, -200}, {0, 0, 0}}, {nowhere, {0, 0, 1}}, {{0, 0, -200}, nowhere}};
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    // Made anew for each case, so the count below covers that one ray's messages.
    LogSink::Scoped capture([&](std::string_view line) { lines.emplace_back(line); });
    RaycastHit hit;
    EXPECT_FALSE(scene.physics.Raycast(c.origin, c.direction, kFar, kAllLayers, hit));
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(lines[0].rfind("PHYSICS: ", 0), 0u) << lines[0];
  }
}

TEST(RaycastTest, PhysicsMadeAfterItsCollidersFindsThem) {
  World world;
  world.CreateObject("wall").AddComponent<BoxCollider>();
  // The collider already exists here, so the physics has to pick it up on being added rather than
  // wait for new ones.
  Physics& physics = world.Add<Physics>();
  RaycastHit hit;
  EXPECT_TRUE(physics.Raycast({0, 0, -5}, {0, 0, 1}, kFar, kAllLayers, hit));
  EXPECT_EQ(physics.colliderCount(), 1u);
}

}  // namespace
