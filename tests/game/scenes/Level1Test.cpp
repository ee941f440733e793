// The restaurant island as the game's parts rely on it (docs/LEVEL.md): water at height 0 on
// the ground-test layers, land a walker crosses into the water and back without a step, a
// diving board high over open sea, the ponds' fish areas over their water, the start on land.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "tests/support/TestGame.h"

using namespace engine;

namespace {

constexpr LayerMask kGroundTest = LayerBit(4) | LayerBit(6);  // Water and Ground
constexpr float kTolerance = 1e-3f;

struct Level1Test : testing_support::GameTest {
  Level1Test() {
    loaded = Load("Level1");
    physics.SyncTransforms();
  }

  // What a walker's ground test finds under `point`: the ray starts 0.2 above it.
  bool GroundUnder(vec3 point, RaycastHit& hit) {
    return physics.Raycast(point + vec3(0, 0.2f, 0), vec3(0, -1, 0), 10, kGroundTest, hit);
  }
  bool WaterUnder(vec3 point) {
    RaycastHit hit;
    return GroundUnder(point, hit) && hit.collider->gameObject().tag() == "Water";
  }

  // Walks a player-sized controller toward `to` at 5 m/s with gravity, as the walking state
  // moves it, and gives where it ends after `seconds`.
  vec3 Walk(vec3 from, vec3 to, float seconds) {
    GameObject& walker = world.CreateObject("Walker");
    walker.transform().SetPosition(from);
    auto& body = walker.AddComponent<CharacterController>();
    body.center = vec3(0, 0.9f, 0);
    body.radius = 0.4f;
    body.height = 1.8f;
    const float dt = 1 / 60.f;
    float fall = 0;
    for (float t = 0; t < seconds; t += dt) {
      vec3 gap = to - walker.transform().Position();
      gap.y = 0;
      vec3 step = glm::length(gap) > 0.05f ? glm::normalize(gap) * 5.f * dt : vec3(0);
      fall = body.isGrounded() ? 0 : fall - 20 * dt;
      body.Move(step + vec3(0, fall * dt, 0));
    }
    vec3 end = walker.transform().Position();
    walker.SetActive(false);  // out of the way of the next walker at once
    world.Destroy(walker);
    return end;
  }

  bool loaded = false;
};

TEST_F(Level1Test, EveryWaterColliderIsSolidOnTheWaterLayerWithItsTopAtSeaLevel) {
  ASSERT_TRUE(loaded);
  int waters = 0;
  for (Collider* c : world.FindObjectsOfType<Collider>()) {
    if (c->gameObject().tag() != "Water") continue;
    ++waters;
    SCOPED_TRACE(c->gameObject().name());
    EXPECT_FALSE(c->isTrigger);
    EXPECT_EQ(c->layer(), 4);
    EXPECT_NEAR(c->WorldShape().Bounds().max.y, 0, kTolerance);
  }
  EXPECT_GE(waters, 4 + 4);  // the sea round the island and the ponds
}

TEST_F(Level1Test, TheStartAndTheLandAroundTheRestaurantAreWalkableGround) {
  ASSERT_TRUE(loaded);
  for (const char* place :
       {"Places/PlayerStart", "Places/CustomerSpawn", "Restaurant/Cashier/Queue1",
        "Restaurant/MoneyPile", "Restaurant/UpgradeStand"}) {
    SCOPED_TRACE(place);
    GameObject* o = &Find(place);
    ASSERT_TRUE(o);
    RaycastHit hit;
    ASSERT_TRUE(GroundUnder(o->transform().Position(), hit));
    EXPECT_EQ(hit.collider->layer(), 6);
    EXPECT_NEAR(hit.point.y, 0, kTolerance);
  }
}

TEST_F(Level1Test, EveryPondAreaLiesOverItsWater) {
  ASSERT_TRUE(loaded);
  for (const char* area : {"Ponds/Pond1/Area", "Ponds/Pond2/Area", "Ponds/Pond3/Area",
                           "Ponds/Pond4/Area", "Ponds/SeaArea"}) {
    SCOPED_TRACE(area);
    GameObject* o = &Find(area);
    ASSERT_TRUE(o);
    const Transform& t = o->transform();
    vec3 half = t.LossyScale() * 0.5f;
    for (vec2 corner : {vec2(-1, -1), vec2(-1, 1), vec2(1, -1), vec2(1, 1), vec2(0)})
      EXPECT_TRUE(WaterUnder(t.Position() + vec3(corner.x * half.x, 0, corner.y * half.z)))
          << "at corner " << corner.x << ", " << corner.y;
  }
}

TEST_F(Level1Test, TheDivingBoardStandsMoreThanAMetreOverOpenSea) {
  ASSERT_TRUE(loaded);
  GameObject* spot = &Find("Pier/DiveBoard");
  ASSERT_TRUE(spot);
  const Transform& board = spot->transform();
  vec3 forward = board.Forward();
  forward.y = 0;
  forward = glm::normalize(forward);
  // The tip: the last point of the board a walker stands on.
  vec3 tip = board.Position();
  RaycastHit hit;
  while (GroundUnder(tip + forward * 0.1f, hit) && hit.collider->gameObject().tag() != "Water")
    tip += forward * 0.1f;
  ASSERT_TRUE(GroundUnder(tip, hit));
  EXPECT_GT(hit.point.y, 1.67f);  // a dive at 30 frames a second still starts above 1
  EXPECT_GT(glm::distance(tip, board.Position()), 2.f);
  // Off the tip the ground test finds water; the dive's 12 m flight ends in open sea.
  EXPECT_TRUE(WaterUnder(tip + forward * 0.5f + vec3(0, -1, 0)));
  for (float ahead = 1; ahead <= 14; ahead += 1) {
    vec3 below = tip + forward * ahead;
    below.y = 0;
    EXPECT_TRUE(WaterUnder(below)) << ahead << " m ahead";
  }
}

TEST_F(Level1Test, AWalkerCrossesEveryShoreAndClimbsThePier) {
  ASSERT_TRUE(loaded);
  struct Case {
    const char* crossing;
    vec3 from, to;
    bool endsInWater;
    float height;  // where it stands at the end
  };
  const Case cases[] = {
      {"beach into the sea", {0, 0, 12}, {0, 0, 20}, true, 0},
      {"sea onto the beach", {0, 0, 20}, {0, 0, 12}, false, 0},
      {"plaza into the first pond", {-7, 0, -4}, {-7, 0, 1}, true, 0},
      {"first pond onto the plaza", {-7, 0, 1}, {-7, 0, -4}, false, 0},
      {"west garden pond and out", {-21, 0, -3}, {-21, 0, -17}, false, 0},
      {"beach up the pier to the deck", {14, 0, 8}, {14, 0, 24}, false, 1.2f},
      {"deck up to the diving platform", {14, 1.2f, 26}, {14, 0, 35}, false, 2.f},
      {"out through the back door", {0, 0, -9}, {-1, 0, -4.5f}, false, 0},
      {"in through the entrance", {8, 0, -29}, {8, 0, -23}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crossing);
    vec3 end = Walk(c.from, c.to, 5);
    EXPECT_LT(glm::distance(vec2(end.x, end.z), vec2(c.to.x, c.to.z)), 0.2f);
    EXPECT_NEAR(end.y, c.height, 0.05f);
    EXPECT_EQ(WaterUnder(end), c.endsInWater);
  }
}

TEST_F(Level1Test, GatesAndWallsKeepTheAreasApart) {
  ASSERT_TRUE(loaded);
  struct Case {
    const char* blocked;
    vec3 from, to;
  };
  const Case cases[] = {
      {"plaza to beach through the hedge", {-8, 0, 6}, {-8, 0, 10}},
      {"plaza into the west garden through the hedge", {-11, 0, 4.6f}, {-16, 0, 4.6f}},
      {"kitchen through its back wall", {-6, 0, -8}, {-6, 0, -3}},
      {"sea onto the rocks of the west garden", {-34, 0, -10}, {-24, 0, -10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    vec3 end = Walk(c.from, c.to, 5);
    EXPECT_GT(glm::distance(vec2(end.x, end.z), vec2(c.to.x, c.to.z)), 1.f);
  }
}

}  // namespace
