/*
 * Steps small scenes through trigger contacts and checks which hooks run, on which object and in
 * what order. Recorder components write hook calls to a journal shared by the whole test program;
 * Step runs one frame and Contacts drains the journal, so an expectation sees only what came since
 * the last drain. The crowd test at the end leaves the journal aside and compares the pairs heard
 * by PairLog components with a plain check of every pair.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

#include "tests/support/PhysicsScene.h"
#include "tests/support/Recorder.h"

using namespace engine;
using testing_support::PhysicsScene;
using testing_support::Recorder;
using Lines = std::vector<std::string>;

namespace {

constexpr float kPhysicsStep = 0.02f;  // the default fixed step: one physics step per frame

// The trigger lines the journal gathered since the last call.
Lines Contacts() {
  Lines contacts;
  for (std::string& line : testing_support::Take())
    if (line.find("OnTrigger") != std::string::npos) contacts.push_back(std::move(line));
  return contacts;
}

template <class C>
C& Recorded(C& collider) {
  collider.gameObject().template AddComponent<Recorder>(collider.name());
  return collider;
}

struct TriggerTest : ::testing::Test {
  // The journal outlives a test, so lines left by an earlier one are thrown away before this one
  // starts.
  TriggerTest() { Contacts(); }
  void Step() { scene.world.Frame(kPhysicsStep); }
  PhysicsScene scene;
};

TEST_F(TriggerTest, EnterThenStayOncePerStepThenExitToBothObjectsTriggerFirst) {
  Recorded(scene.Box("zone", {0, 0, 0}, vec3(2), true));
  auto& ball = Recorded(scene.Mover("ball", {5, 0, 0}));
  Step();
  EXPECT_EQ(Contacts(), Lines{});

  // The zone has side 2 and ends at x = 1. At 1.4 the ball's edge must be inside and at 1.6
  // outside, which holds for a radius between 0.4 and 0.6.
  ball.transform().SetPosition({1.4f, 0, 0});
  Step();
  EXPECT_EQ(Contacts(), (Lines{"zone.OnTriggerEnter(ball)", "ball.OnTriggerEnter(zone)"}));
  scene.world.Frame(2 * kPhysicsStep);  // two physics steps in one frame: two stays
  EXPECT_EQ(Contacts(), (Lines{"zone.OnTriggerStay(ball)", "ball.OnTriggerStay(zone)",
                               "zone.OnTriggerStay(ball)", "ball.OnTriggerStay(zone)"}));

  ball.transform().SetPosition({1.6f, 0, 0});
  Step();
  EXPECT_EQ(Contacts(), (Lines{"zone.OnTriggerExit(ball)", "ball.OnTriggerExit(zone)"}));
  Step();
  EXPECT_EQ(Contacts(), Lines{});
}

// The ball jumps from one zone into the other within a single step, so an exit and an enter fall
// due together. Walking the pairs in key order alone would give the enter first and fail here.
TEST_F(TriggerTest, ExitsOfAStepComeBeforeItsEnters) {
  Recorded(scene.Box("next", {3, 0, 0}, vec3(2), true));  // made first: the lower pair key
  Recorded(scene.Box("previous", {0, 0, 0}, vec3(2), true));
  auto& ball = Recorded(scene.Mover("ball", {0, 0, 0}, 0.2f));
  Step();
  Contacts();
  ball.transform().SetPosition({3, 0, 0});
  Step();
  EXPECT_EQ(Contacts(), (Lines{"previous.OnTriggerExit(ball)", "ball.OnTriggerExit(previous)",
                               "next.OnTriggerEnter(ball)", "ball.OnTriggerEnter(next)"}));
}

TEST_F(TriggerTest, LeavingPhysicsReportsNoExitOnEitherSide) {
  struct Case {
    const char* what;
    bool onTrigger;  // act on the trigger's object rather than on the mover's
    std::function<void(Collider&)> act;
  };
  const Case cases[] = {
      {"collider disabled", false, [](Collider& c) { c.SetEnabled(false); }},
      {"collider disabled", true, [](Collider& c) { c.SetEnabled(false); }},
      {"object deactivated", false, [](Collider& c) { c.gameObject().SetActive(false); }},
      {"object deactivated", true, [](Collider& c) { c.gameObject().SetActive(false); }},
      {"object destroyed", false, [](Collider& c) { Destroy(c.gameObject()); }},
      {"object destroyed", true, [](Collider& c) { Destroy(c.gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + (c.onTrigger ? " on the trigger" : " on the mover"));
    PhysicsScene local;
    auto& zone = Recorded(local.Box("zone", {0, 0, 0}, vec3(2), true));
    auto& ball = Recorded(local.Mover("ball", {0.5f, 0, 0}));
    local.world.Frame(kPhysicsStep);
    local.world.Frame(kPhysicsStep);
    EXPECT_EQ(Contacts().size(), 4u) << "enter and stay on both sides";

    c.act(c.onTrigger ? static_cast<Collider&>(zone) : static_cast<Collider&>(ball));
    local.world.Frame(kPhysicsStep);  // a destroyed object still takes part until the frame ends
    // Only exits are ruled out here, because an object destroyed in this frame may still give a
    // stay. The frame after must be silent in every case.
    for (const std::string& line : Contacts())
      EXPECT_EQ(line.find("Exit"), std::string::npos) << line;
    local.world.Frame(kPhysicsStep);
    EXPECT_EQ(Contacts(), Lines{});
  }
}

// No step runs between off and on, yet the old contact must be forgotten. Comparing the overlaps
// of the two steps alone would give a stay instead of an enter.
TEST_F(TriggerTest, SwitchingAColliderBackOnEntersAgain) {
  Recorded(scene.Box("zone", {0, 0, 0}, vec3(2), true));
  auto& ball = Recorded(scene.Mover("ball", {0, 0, 0}));
  Step();
  Contacts();
  ball.SetEnabled(false);
  ball.SetEnabled(true);
  Step();
  EXPECT_EQ(Contacts(), (Lines{"zone.OnTriggerEnter(ball)", "ball.OnTriggerEnter(zone)"}));
}

// Two kinds of overlap must stay silent: the zone with spheres that have no body, and the wall
// with a mover where neither is a trigger. The wall covers x from 9 to 11, so the mover at 10.5 is
// inside it.
TEST_F(TriggerTest, PairsWithoutAMoverOrWithoutATriggerReportNothing) {
  scene.Box("zone", {0, 0, 0}, vec3(2), true);
  Recorded(scene.Sphere("static", {0.5f, 0, 0}, 0.5f));  // moved by code, but no body
  Recorded(scene.Sphere("static trigger", {-0.5f, 0, 0}, 0.5f, true));
  scene.Box("wall", {10, 0, 0}, vec3(2));
  Recorded(scene.Mover("solid mover", {10.5f, 0, 0}));
  for (int i = 0; i < 3; ++i) {
    scene.world.FindObjectOfType<SphereCollider>()->transform().Translate({0, 0, 0.1f});
    Step();
  }
  EXPECT_EQ(Contacts(), Lines{});
}

// Boat and deck overlap, one is a trigger and both move, so they would qualify as a pair if they
// did not share a body. The pier pairs with each of them: it is told first about the deck, which
// is no trigger, but second about the boat, a trigger made before it.
TEST_F(TriggerTest, ABodyMovesItsChildCollidersButNeverPairsWithItself) {
  GameObject& boat = scene.Object("boat", {0, 0, 0});
  boat.AddComponent<SphereCollider>().isTrigger = true;
  boat.AddComponent<Recorder>("boat");
  GameObject& deck = scene.world.CreateObject("deck", &boat.transform());
  deck.AddComponent<BoxCollider>().size = vec3(3, 0.2f, 3);
  deck.AddComponent<Recorder>("deck");
  boat.AddComponent<KinematicBody>();  // added last: its colliders must still learn of it
  Recorded(scene.Box("pier", {0, 0, 0}, vec3(1), true));
  Step();
  // Two triggers: the one made first is told first.
  EXPECT_EQ(Contacts(), (Lines{"boat.OnTriggerEnter(pier)", "pier.OnTriggerEnter(boat)",
                               "pier.OnTriggerEnter(deck)", "deck.OnTriggerEnter(pier)"}));
}

// Switches the other collider off as soon as it enters.
struct Catcher : Component {
  void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
};

// The trigger is told first, so its Catcher disables the ball before the ball's own enter is due,
// and that call is dropped. The second step adds neither a stay nor an exit.
TEST_F(TriggerTest, AHookThatSwitchesTheOtherOffEndsThatPairsCalls) {
  auto& zone = Recorded(scene.Box("zone", {0, 0, 0}, vec3(2), true));
  zone.gameObject().AddComponent<Catcher>();
  auto& ball = Recorded(scene.Mover("ball", {0, 0, 0}));
  Step();
  Step();
  EXPECT_EQ(Contacts(), Lines{"zone.OnTriggerEnter(ball)"});
  EXPECT_FALSE(ball.enabled());
}

// Physics makes a still collider's shape once and keeps it: every way code can change the shape
// between two steps must still reach the next step.
TEST_F(TriggerTest, AStillColliderChangedByCodeIsSeenAtTheNextStep) {
  struct Case {
    const char* what;
    std::function<void(BoxCollider&, Transform& holder)> change;
  } cases[] = {
      {"resized", [](BoxCollider& box, Transform&) { box.size = vec3(12); }},
      {"its centre moved",
       [](BoxCollider& box, Transform&) {
         box.center = {-5, 0, 0};
       }},
      {"moved",
       [](BoxCollider& box, Transform&) {
         box.transform().SetPosition({0, 0, 0});
       }},
      {"scaled", [](BoxCollider& box, Transform&) { box.transform().SetLocalScale(vec3(12)); }},
      {"its parent moved",
       [](BoxCollider&, Transform& holder) {
         holder.SetPosition({-5, 0, 0});
       }},
      {"handed to a moved parent",
       [](BoxCollider& box, Transform& holder) {
         holder.SetPosition({-5, 0, 0});
         // With false the box keeps its local x of 5, so under the holder at -5 it lands at 0, on
         // the ball.
         box.transform().SetParent(&holder, false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsScene fresh;
    Transform& holder = fresh.Object("holder", {0, 0, 0}).transform();
    BoxCollider& box = fresh.Box("box", {5, 0, 0}, vec3(1), true);
    if (std::string(c.what) == "its parent moved") box.transform().SetParent(&holder, true);
    Recorded(fresh.Mover("ball", {0, 0, 0}, 0.5f));
    for (int i = 0; i < 3; ++i) fresh.world.Frame(kPhysicsStep);  // made, and kept, apart
    EXPECT_EQ(Contacts(), Lines{});
    // Each change brings the box onto the ball at the origin. A size or scale of 12 around x = 5,
    // for instance, reaches from -1 to 11.
    c.change(box, holder);
    fresh.world.Frame(kPhysicsStep);
    EXPECT_EQ(Contacts(), Lines{"ball.OnTriggerEnter(box)"});
  }
}

// Remembers which pairs of objects it heard of in the last step.
struct PairLog : Component {
  void OnTriggerEnter(Collider& other) override { Note(other); }
  void OnTriggerStay(Collider& other) override { Note(other); }
  void Note(Collider& other) {
    // Sorting the two names gives one key whichever object hears of the other. The order is that
    // of strings, so "10" comes before "9"; it only has to match the order used for the expected
    // set.
    auto [low, high] = std::minmax(name(), other.name());
    heard->insert(low + "|" + high);
  }
  std::multiset<std::string>* heard = nullptr;  // each pair is told to both of its objects
};

// The grid, its large-collider list and the step-to-step bookkeeping against a test of every
// pair, in a crowd of every shape, size and kind: each overlapping pair once, to both objects.
TEST_F(TriggerTest, ReportsExactlyTheOverlappingPairsOfACrowd) {
  std::mt19937 random(7);
  auto uniform = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  std::multiset<std::string> heard;
  std::vector<Collider*> all;
  for (int i = 0; i < 300; ++i) {
    GameObject& o =
        scene.Object(std::to_string(i), {uniform(-30, 30), uniform(-2, 2), uniform(-30, 30)});
    o.transform().SetEulerAngles({uniform(0, 360), uniform(0, 360), 0});
    // Six large colliders, i = 0, 50, 100, 150, 200 and 250, make two of each shape. Their numbers
    // are even, so they are triggers, and those divisible by 100 also get a body: large colliders
    // are tried both moving and still.
    bool large = i % 50 == 0;
    Collider* c;
    switch (i % 3) {
      case 0:
        c = &o.AddComponent<BoxCollider>();
        static_cast<BoxCollider*>(c)->size =
            large ? vec3(40, 1, 25) : vec3(uniform(0.2f, 3), uniform(0.2f, 3), 1);
        break;
      case 1:
        c = &o.AddComponent<SphereCollider>();
        static_cast<SphereCollider*>(c)->radius = large ? 20 : uniform(0.1f, 1.5f);
        break;
      default: {
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.radius = uniform(0.1f, 0.8f);
        capsule.height = large ? 45 : uniform(0, 4);
        capsule.direction = i % 4 == 0 ? 0 : 1;
        c = &capsule;
      }
    }
    c->isTrigger = i % 2 == 0;
    if (large ? i % 100 == 0 : i % 5 < 2) o.AddComponent<KinematicBody>();
    o.AddComponent<PairLog>().heard = &heard;
    all.push_back(c);
  }
  for (int step = 0; step < 4; ++step) {
    for (Collider* c : all)
      if (scene.physics.IsMoving(*c)) c->transform().Translate({uniform(-3, 3), 0, uniform(-3, 3)});
    // An overlapping pair gives an enter or a stay in every step, so the set is filled afresh each
    // time. A pair remembered too long would show as an extra entry.
    heard.clear();
    Step();
    std::multiset<std::string> expected;
    for (size_t i = 0; i < all.size(); ++i) {
      for (size_t j = i + 1; j < all.size(); ++j) {
        // The expected pairs use the engine's own WorldShape and Overlap, so what is checked is
        // which pairs are found, not the shape arithmetic.
        Collider &a = *all[i], &b = *all[j];
        bool qualifies = (a.isTrigger || b.isTrigger) &&
                         (scene.physics.IsMoving(a) || scene.physics.IsMoving(b));
        if (qualifies && Overlap(a.WorldShape(), b.WorldShape())) {
          auto [low, high] = std::minmax(a.name(), b.name());
          expected.insert(low + "|" + high);  // once for each of the two
          expected.insert(low + "|" + high);
        }
      }
    }
    EXPECT_EQ(heard, expected) << "step " << step;
    // Guards against an empty match: each pair is entered twice, so more than 20 pairs must
    // overlap in every step.
    EXPECT_GT(expected.size(), 2 * 20u);
  }
}

}  // namespace
