// The restaurant island as the game's parts rely on it (docs/LEVEL.md): water at height 0 on
// the ground-test layers, land a walker crosses into the water and back without a step, a
// diving board high over open sea, the ponds' fish areas over their water, every water top
// under a waving surface, the start on land.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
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

  // A controller of the player's size (the Player template's), standing at `feet`.
  CharacterController& Walker(vec3 feet) {
    GameObject& walker = world.CreateObject("Walker");
    walker.transform().SetPosition(feet);
    auto& body = walker.AddComponent<CharacterController>();
    body.center = vec3(0, 0.85f, 0);
    body.radius = 0.35f;
    body.height = 1.7f;
    return body;
  }
  // One frame of walking at 5 m/s along `direction` with gravity, as the walking state moves.
  static void Step(CharacterController& body, vec3 direction, float& fall) {
    const float dt = 1 / 60.f;
    fall = body.isGrounded() ? 0 : fall - 20 * dt;
    body.Move(direction * 5.f * dt + vec3(0, fall * dt, 0));
  }
  void Retire(CharacterController& body) {
    body.gameObject().SetActive(false);  // out of the next walker's way at once
    world.Destroy(body.gameObject());
  }

  // Walks toward `to` for `seconds` and gives where it ends.
  vec3 Walk(vec3 from, vec3 to, float seconds) {
    CharacterController& body = Walker(from);
    float fall = 0;
    for (float t = 0; t < seconds; t += 1 / 60.f) {
      vec3 gap = to - body.transform().Position();
      gap.y = 0;
      Step(body, glm::length(gap) > 0.05f ? glm::normalize(gap) : vec3(0), fall);
    }
    vec3 end = body.transform().Position();
    Retire(body);
    return end;
  }

  // Holds one drag `direction` from `from`, as a player does, until the walker crosses the
  // plane through `past` facing `direction`'s way (or `farSide` when given); where it crosses,
  // or nothing within `seconds`.
  std::optional<vec3> WalkPast(vec3 from, vec3 direction, vec3 past, float seconds,
                               std::optional<vec3> farSide = {}) {
    CharacterController& body = Walker(from);
    vec3 across = farSide.value_or(direction);
    float fall = 0;
    std::optional<vec3> crossed;
    for (float t = 0; t < seconds && !crossed; t += 1 / 60.f) {
      Step(body, direction, fall);
      vec3 at = body.transform().Position();
      if (glm::dot(at - past, across) > 0) crossed = at;
    }
    Retire(body);
    return crossed;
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

// The ponds have no surface of their own: where the sea's tiles left one out, the pond showed
// its bare bed, a hard edge across the water.
TEST_F(Level1Test, EveryWaterTopIsUnderAWavingSurface) {
  ASSERT_TRUE(loaded);
  std::vector<Bounds> surfaces;
  for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>())
    if (r->gameObject().activeInHierarchy() && r->material().shading == Shading::Water)
      surfaces.push_back(r->bounds());
  auto covered = [&](vec2 p) {
    return std::any_of(surfaces.begin(), surfaces.end(), [&](const Bounds& b) {
      return std::abs(p.x - b.center.x) <= b.extents.x && std::abs(p.y - b.center.z) <= b.extents.z;
    });
  };
  for (Collider* c : world.FindObjectsOfType<Collider>()) {
    if (c->gameObject().tag() != "Water") continue;
    SCOPED_TRACE(c->gameObject().name());
    const Aabb box = c->WorldShape().Bounds();
    int uncovered = 0;
    for (float x = box.min.x + 0.25f; x < box.max.x; x += 1)
      for (float z = box.min.z + 0.25f; z < box.max.z; z += 1) uncovered += !covered({x, z});
    EXPECT_EQ(uncovered, 0);
  }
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

// Walking straight at a post, from any side, the player glides round it to the far side; onto
// a ramp at a slant, the railings lead it up to the boards, and on the platform to the board.
TEST_F(Level1Test, APlayerHoldingOneDirectionGetsRoundEveryPostAndUpEveryRamp) {
  ASSERT_TRUE(loaded);
  auto heading = [](float degrees) {  // from north (+z), clockwise seen from above
    return vec3(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees)));
  };
  struct Post {
    const char* what;
    vec3 at;
    std::vector<float> headings;
    float room = 2;  // from where the walk begins (the railings' ends stand near the hedge)
  };
  const std::vector<float> everyWay = {0, 45, 90, 135, 180, 225, 270, 315};
  const Post posts[] = {
      {"the end of the ramp's west railing", {12.4f, 0, 9.9f}, {-20, 0, 20}, 1},
      {"the end of the ramp's east railing", {15.6f, 0, 9.9f}, {-20, 0, 20}, 1},
      {"a lamp west of the plaza path", {-2.3f, 0, -1}, everyWay},
      {"a lamp east of the plaza path", {2.3f, 0, -1}, everyWay},
      {"a lamp before the beach gate", {2.3f, 0, 5}, everyWay},
  };
  for (const Post& post : posts)
    for (float h : post.headings) {
      SCOPED_TRACE(std::string(post.what) + ", heading " + std::to_string(int(h)));
      vec3 way = heading(h);
      EXPECT_TRUE(WalkPast(post.at - way * post.room, way, post.at + way, 2)) << "held up";
    }

  struct Ramp {
    const char* what;
    vec3 foot;     // the middle of its lower edge
    float top;     // the height of the boards it leads up to
    float length;  // from its foot to its top
  };
  const Ramp ramps[] = {{"from the beach up to the deck", {14, 0, 10}, 1.2f, 6},
                        {"from the deck up to the diving platform", {14, 1.2f, 30}, 2, 4},
                        {"from the platform onto the diving board", {14, 2, 35}, 2, 0.8f}};
  for (const Ramp& ramp : ramps)
    for (float h : {-35.f, -15.f, 0.f, 15.f, 35.f}) {
      SCOPED_TRACE(std::string(ramp.what) + ", heading " + std::to_string(int(h)));
      vec3 way = heading(h);
      vec3 top = ramp.foot + vec3(0, 0, ramp.length + 0.5f);
      auto end = WalkPast(ramp.foot - way * 1.5f, way, top, 4, vec3(0, 0, 1));
      ASSERT_TRUE(end) << "held up";
      EXPECT_NEAR(end->y, ramp.top, 0.05f) << "on its boards";
    }
}

// Where a ramp meets the boards or the beach, a ground test a hair's breadth either side finds
// the boards: a gap there would start a dive from the deck.
TEST_F(Level1Test, TheGroundTestFindsThePiersBoardsWhereTheyJoin) {
  ASSERT_TRUE(loaded);
  struct Joint {
    const char* what;
    float z, height;
  };
  const Joint joints[] = {{"the beach ramp's foot", 10, 0},
                          {"the beach ramp's top", 16, 1.2f},
                          {"the platform ramp's foot", 30, 1.2f},
                          {"the platform ramp's top", 34, 2}};
  for (const Joint& j : joints)
    for (float x : {13.2f, 14.f, 14.8f})
      for (float off : {-1e-3f, -1e-4f, -1e-5f, 0.f, 1e-5f, 8e-5f, 1e-4f, 1e-3f}) {
        SCOPED_TRACE(std::string(j.what) + " at x " + std::to_string(x) + ", " +
                     std::to_string(off) + " off");
        RaycastHit hit;
        ASSERT_TRUE(GroundUnder({x, j.height, j.z + off}, hit));
        EXPECT_EQ(hit.collider->layer(), 6);
        EXPECT_NEAR(hit.point.y, j.height, 0.01f);
      }
}

// A drag a little to the side on the pier leads along its railings, never off into the sea:
// the only way down is the diving platform's north end.
TEST_F(Level1Test, ThePiersRailingsKeepAWalkerOnItsBoards) {
  ASSERT_TRUE(loaded);
  struct Case {
    const char* where;
    vec3 from;
    std::vector<float> headings;  // degrees from north, clockwise seen from above
  };
  const Case cases[] = {
      {"the ramp", {14, 0.6f, 13}, {60, 90, 270, 300}},
      {"the deck", {14, 1.2f, 19}, {60, 90, 120, 240, 270, 300}},
      {"the flamingo's landing", {11, 1.2f, 24}, {0, 180, 225, 270, 315}},
      {"the diving platform", {14, 2, 35}, {90, 270}},
  };
  for (const Case& c : cases)
    for (float h : c.headings) {
      SCOPED_TRACE(std::string(c.where) + ", heading " + std::to_string(int(h)));
      vec3 way(std::sin(glm::radians(h)), 0, std::cos(glm::radians(h)));
      CharacterController& body = Walker(c.from);
      float fall = 0;
      for (int frame = 0; frame < 180; ++frame) Step(body, way, fall);
      EXPECT_GT(body.transform().Position().y, c.from.y - 0.05f) << "off the boards";
      Retire(body);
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
