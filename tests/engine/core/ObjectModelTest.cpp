/*
 * Pins down the rules that game code relies on in the object model: handles that go empty,
 * transforms that follow their parents, component lookups, and random draws that a seed repeats.
 * Most tests build a small tree in a fresh World, change it and compare world values read
 * afterwards with ones worked out by hand. Destruction takes effect in the course of a frame, so
 * the handle test runs one before it looks. The random generator is shared and static, so its
 * tests seed it before they draw.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Compares by distance, so the tolerance of 1e-4 covers the three axes together; `what` names the
// failing step, since one test makes many such checks.
void ExpectNear(vec3 a, vec3 b, const char* what) {
  EXPECT_NEAR(glm::distance(a, b), 0.f, 1e-4f)
      << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
      << ", " << b.z << ")";
}

struct Marker : Component {};
struct OtherMarker : Component {};

TEST(RefTest, ReadsAsNoneOnceTheTargetIsDestroyedAndSurvivesSlotReuse) {
  World world;
  GameObject& o = world.CreateObject("o");
  Ref<Marker> marker(&o.AddComponent<Marker>());
  Ref<GameObject> object(&o);
  Ref<Component> asBase = marker;
  EXPECT_TRUE(marker && object && asBase);
  world.Destroy(o);
  // Destroy marks the object and the frame carries it out, so the handles are checked after a
  // frame.
  world.Frame(0.01f);
  EXPECT_FALSE(marker || object || asBase);
  // A new object may reuse the freed slot; old handles must not see it.
  GameObject& fresh = world.CreateObject("fresh");
  // With a Marker here too, a handle that looked at the slot alone would find a live component of
  // the right type and seem valid.
  fresh.AddComponent<Marker>();
  EXPECT_FALSE(object);
  EXPECT_EQ(marker.Get(), nullptr);
  EXPECT_EQ(Ref<Marker>(), nullptr);
}

TEST(TransformTest, SetParentKeepsWorldValuesOrLocalValues) {
  World world;
  Transform& parent = world.CreateObject("parent").transform();
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Euler(0, 90, 0));
  parent.SetLocalScale(vec3(2));
  Transform& kept = world.CreateObject("kept").transform();
  kept.SetPosition({1, 2, 3});
  // Keeping the world scale at 1 under a parent scaled by 2 means that the local scale has to
  // become 0.5.
  kept.SetParent(&parent, true);
  ExpectNear(kept.Position(), {1, 2, 3}, "world position stays");
  ExpectNear(kept.LossyScale(), vec3(1), "world scale stays");

  Transform& local = world.CreateObject("local").transform();
  local.SetLocalPosition({0, 0, 1});
  local.SetParent(&parent, false);
  ExpectNear(local.LocalPosition(), {0, 0, 1}, "local position stays");
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the 90° yaw to (2, 0, 0), then moved by
  // the parent's 10 to x = 12.
  ExpectNear(local.Position(), {12, 0, 0}, "turned by the parent's yaw, scaled by 2");

  parent.SetPosition({0, 0, 0});
  ExpectNear(local.Position(), {2, 0, 0}, "children follow their parent");
  EXPECT_EQ(parent.Find("local"), &local);
  // Three objects were made without a parent; the two that got one have left the scene's list of
  // roots, whichever way they were attached.
  EXPECT_EQ(world.ActiveScene().roots().size(), 1u);
}

// World values are kept from one read to the next: a turn anywhere above must still reach them.
TEST(TransformTest, WorldRotationAndPositionFollowEveryChangeAbove) {
  World world;
  Transform& root = world.CreateObject("root").transform();
  Transform& middle = world.CreateObject("middle", &root).transform();
  Transform& leaf = world.CreateObject("leaf", &middle).transform();
  middle.SetLocalPosition({0, 0, 2});
  leaf.SetLocalPosition({0, 0, 1});
  ExpectNear(leaf.Forward(), kForward, "at first");
  root.SetRotation(Euler(0, 90, 0));
  ExpectNear(leaf.Forward(), kRight, "the root's yaw");
  // The leaf stands 2 + 1 = 3 ahead of the root along z, and the yaw of 90° swings that onto x.
  ExpectNear(leaf.Position(), {3, 0, 0}, "the root's yaw moves it too");
  middle.SetLocalRotation(Euler(0, 90, 0));
  ExpectNear(leaf.Forward(), -kForward, "and the middle's on top");
  leaf.SetRotation(Euler(0, -90, 0));
  ExpectNear(leaf.Forward(), -kRight, "a world rotation set under turned parents");
  // The parents add up to a yaw of 180°, so a world yaw of -90° needs a local one of -270°, which
  // is the same as 90° and faces right.
  ExpectNear(leaf.LocalRotation() * kForward, kRight, "is undone by the parents' turns");
  leaf.SetPosition({5, 1, 5});
  ExpectNear(leaf.Position(), {5, 1, 5}, "a world position set under them");
}

// A move marks only the parts read since the last one (most are not read between moves):
// whichever parts are read in whatever turn, each follows every move above it.
TEST(TransformTest, PartsReadNowAndThenFollowEveryMoveAbove) {
  World world;
  Transform& body = world.CreateObject("body").transform();
  Transform& model = world.CreateObject("model", &body).transform();
  Transform& tail = world.CreateObject("tail", &model).transform();
  Transform& sign = world.CreateObject("sign", &body).transform();
  tail.SetLocalPosition({0, 0, -1});
  sign.SetLocalPosition({0, 1, 0});
  // Each turn reads at most one of the three parts, so the others go through several moves unread.
  // The sign, for one, is last read in the seventh turn at x = 14 and must still be right at x =
  // 18 after the loop.
  const std::string_view reads[] = {"tail", "", "sign", "model", "", "tail", "sign", "", "tail"};
  float x = 0;
  for (std::string_view read : reads) {
    body.SetPosition({x += 1, 0, 0});
    body.SetPosition({x += 1, 0, 0});  // a second move, the subtree dirty already
    if (read == "tail") ExpectNear(tail.Position(), {x, 0, -1}, "the tail");
    if (read == "sign") ExpectNear(sign.Position(), {x, 1, 0}, "the sign");
    if (read == "model") ExpectNear(model.Position(), {x, 0, 0}, "the model");
  }
  ExpectNear(tail.Position(), {x, 0, -1}, "the tail at the end");
  ExpectNear(sign.Position(), {x, 1, 0}, "the sign at the end");
  model.SetLocalPosition({0, 0, 1});
  // The model's step of 1 along z cancels the tail's local -1, which leaves the tail level with
  // the body.
  ExpectNear(tail.Position(), {x, 0, 0}, "a move of the middle reaches the tail");
}

TEST(TransformTest, ForwardAxisEulerAndLookRotation) {
  struct Case {
    vec3 euler, forward;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 1}},   {{0, 90, 0}, {1, 0, 0}}, {{0, -90, 0}, {-1, 0, 0}},
      {{90, 0, 0}, {0, -1, 0}},  // pitching down by 90° looks at the ground
      {{30, 45, 10}, {}},
  };
  for (const Case& c : cases) {
    quat q = Euler(c.euler);
    // A case whose forward is left at zero has no expected direction and goes through the round
    // trips alone.
    if (glm::length(c.forward) > 0) ExpectNear(q * kForward, c.forward, "forward of euler");
    // Different angles can give one rotation, above all at a pitch of 90° where yaw and roll turn
    // about the same axis. The angles are therefore not compared; the forward and up axes are, and
    // together they fix the whole rotation.
    vec3 back = EulerAngles(q);
    ExpectNear(Euler(back) * kForward, q * kForward, "euler round trip, forward");
    ExpectNear(Euler(back) * kUp, q * kUp, "euler round trip, up");
    ExpectNear(LookRotation(q * kForward, q * kUp) * kUp, q * kUp, "look rotation keeps up");
  }
  // Upright looks, backwards and near the vertical too: the forward axis along the direction,
  // no roll, a unit rotation.
  for (vec3 direction : {vec3(0, 0, 1), vec3(0, 0, -1), vec3(-3, 0, 0), vec3(1, -2, -5),
                         vec3(1e-4f, 0.3f, -1), vec3(0.001f, 1, 0), vec3(0, -2, -1e-3f)}) {
    const quat q = LookRotation(direction);
    ExpectNear(q * kForward, glm::normalize(direction), "upright look, forward");
    // A right axis without height means no roll, and the check on the up axis below rules out the
    // same look turned upside down.
    EXPECT_NEAR((q * kRight).y, 0, 1e-5f) << "no roll";
    EXPECT_GE((q * kUp).y, 0) << "upright";
    EXPECT_NEAR(glm::length(q), 1, 1e-6f);
  }
  World world;
  Transform& t = world.CreateObject("t").transform();
  t.LookAt({5, 0, 5});
  ExpectNear(t.Forward(), glm::normalize(vec3(1, 0, 1)), "look at");
  // Seen from above, a forward of (0, 0, 1) has its right at (1, 0, 0), so a forward of (1, 0, 1)
  // has it at (1, 0, -1).
  ExpectNear(t.Right(), glm::normalize(vec3(1, 0, -1)), "right is forward turned clockwise");
}

TEST(GameObjectTest, ComponentLookupsRespectActivity) {
  World world;
  GameObject& root = world.CreateObject("root");
  GameObject& child = world.CreateObject("child", &root.transform());
  auto& m = child.AddComponent<Marker>();
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), &m);
  // The search upwards begins at the object itself: the marker sits on the child, not on its
  // parent.
  EXPECT_EQ(child.GetComponentInParent<Marker>(), &m);
  EXPECT_EQ(root.GetComponent<OtherMarker>(), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Marker>(), &m);
  child.SetActive(false);
  // An inactive object hides its components from searches unless the caller passes true, and the
  // same holds for the world-wide search below.
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &m);
  EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(world.FindObjectsOfType<Marker>(true).size(), 1u);
}

TEST(RandomTest, BoundsAsDocumented) {
  // A fixed seed makes the 20000 draws the same in each run, so the check that both ends turn up
  // cannot fail by chance now and then.
  Random::InitState(42);
  bool sawMin = false, sawFarEnd = false;
  for (int i = 0; i < 20000; ++i) {
    int r = Random::Range(0, 3);
    ASSERT_TRUE(r >= 0 && r < 3);
    // With the bounds reversed the first one still belongs to the range and the second does not,
    // which leaves 45 values.
    int reversed = Random::Range(-155, -200);  // (max, min]: -199 ... -155
    ASSERT_TRUE(reversed > -200 && reversed <= -155) << reversed;
    sawMin |= reversed == -155;
    sawFarEnd |= reversed == -199;
    float f = Random::Range(2.f, 3.f);
    ASSERT_TRUE(f >= 2.f && f <= 3.f);
    ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.f);
    ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.f);
  }
  EXPECT_TRUE(sawMin && sawFarEnd);
  // An empty range gives back its bound.
  EXPECT_EQ(Random::Range(4, 4), 4);

  Random::InitState(7);
  Guid g = Random::NewGuid();
  Random::InitState(7);
  EXPECT_EQ(Random::NewGuid(), g) << "the seed decides every draw";
  EXPECT_NE(Random::NewGuid(), g);
  std::string text = g.ToString();
  EXPECT_EQ(text.size(), 36u);
  // Index 14 comes after 8 digits, a dash, 4 digits and a dash: it is the version digit of a UUID,
  // and 4 marks a random one.
  EXPECT_EQ(text[14], '4');
}

// Points are drawn x first, then y, then z, whichever compiler built the game, so a seed
// repeats its run everywhere.
TEST(RandomTest, PointsDrawTheirAxesInOrder) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Random::InitState(seed);
    vec3 drawn;
    // Values in braces are evaluated from left to right, which function arguments are not, so x is
    // surely drawn first. A point outside the unit sphere is thrown away whole and drawn again,
    // and the engine must use up its draws in the same way to match.
    do drawn = {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    while (glm::dot(drawn, drawn) > 1.f);
    Random::InitState(seed);
    // Compared exactly, with no tolerance: the same draws in the same order give the same bits.
    EXPECT_EQ(Random::insideUnitSphere(), drawn) << seed;

    Random::InitState(seed);
    vec2 flat;
    do flat = {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    while (glm::dot(flat, flat) > 1.f);
    Random::InitState(seed);
    EXPECT_EQ(Random::insideUnitCircle(), flat) << seed;
  }
}

}  // namespace
