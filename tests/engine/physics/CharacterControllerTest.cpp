/*
 * Moves a character capsule through small scenes and checks where it ends up and whether it counts
 * as grounded. The table-driven tests build a fresh scene for each case, move the player once or
 * through WalkFor, and compare the end position. The last test lets the world's frames drive the
 * movement through a component and reads the trigger messages that result. Unless a test sets its
 * own size, the expected numbers rest on a capsule of radius 0.5 with its feet at the object's
 * position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/CharacterController.h"
#include "tests/support/PhysicsScene.h"
#include "tests/support/Recorder.h"

using namespace engine;
using testing_support::PhysicsScene;

namespace {

// Marks an axis that ExpectAt skips. NaN compares unequal even to itself, so it has to be found
// with isnan.
constexpr float kUnchecked = NAN;

// A player whose capsule stands on its object's position.
CharacterController& Player(PhysicsScene& scene, vec3 feet) {
  auto& controller = scene.Object("player", feet).AddComponent<CharacterController>();
  controller.center = {0, 1, 0};
  return controller;
}

// The top lies at y 0 and the near edge stays at x -25 whatever farEdge is: with farEdge 1 the
// centre is -12 and the width 26, giving -25 to 1. A positive turn about z makes the floor rise
// towards +x.
void Floor(PhysicsScene& scene, vec3 degrees = vec3(0), float farEdge = 25) {
  auto& floor = scene.Box("floor", {(farEdge - 25) / 2, -0.5f, 0}, {farEdge + 25, 1, 50});
  floor.transform().SetEulerAngles(degrees);
}

void ExpectAt(vec3 actual, vec3 expected, const char* what) {
  for (int i = 0; i < 3; ++i) {
    if (!std::isnan(expected[i])) {
      EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << ", axis " << i;
    }
  }
}

TEST(CharacterControllerTest, StopsAtAWallAndSlidesAlongIt) {
  struct Case {
    const char* what;
    vec3 wallSize;
    bool trigger;
    // The wall blocks x alone, so a motion of (5, 0, 2) still ends at z 2. The move of 40 would
    // land far beyond the thin wall if only its end point were tested for overlap.
    vec3 motion, end;
  } cases[] = {
      {"head on", {1, 4, 10}, false, {5, 0, 0}, {2.5f, 0, 0}},
      {"at a slant: slides the rest", {1, 4, 10}, false, {5, 0, 2}, {2.5f, 0, 2}},
      {"a long move at a thin wall", {0.1f, 4, 10}, false, {40, 0, 0}, {2.5f, 0, 0}},
      {"a trigger does not block", {1, 4, 10}, true, {5, 0, 0}, {5, 0, 0}},
  };
  for (const Case& c : cases) {
    PhysicsScene scene;
    Floor(scene);
    // The near face stays at x 3 whatever the thickness, so a blocked capsule stops at 3 - 0.5 =
    // 2.5.
    scene.Box("wall", {3 + c.wallSize.x / 2, 2, 0}, c.wallSize, c.trigger);
    CharacterController& player = Player(scene, {0, 0, 0});
    player.Move(c.motion);
    ExpectAt(player.transform().Position(), c.end, c.what);
    // None of the motions has a downward part, so the floor must be noticed during a level move
    // too.
    EXPECT_TRUE(player.isGrounded()) << c.what;
  }
}

// A slope of 30 degrees counts as ground and one of 60 does not. In the ledge case the floor ends
// at x 1, and a move to x 2 puts the capsule's rear at 1.5, clear of it.
TEST(CharacterControllerTest, GroundedOnAFloorNotInTheAirNorAgainstAWall) {
  struct Case {
    const char* what;
    bool floor;
    vec3 floorDegrees;
    float floorEdge;
    vec3 start, motion;
    bool grounded;
    vec3 end;
  } cases[] = {
      {"walking on a floor", true, {}, 25, {0, 0, 0}, {1, 0, 0}, true, {1, 0, 0}},
      {"falling onto a floor", true, {}, 25, {0, 2, 0}, {0, -5, 0}, true, {0, 0, 0}},
      {"in the air", true, {}, 25, {0, 3, 0}, {1, 0, 0}, false, {1, 3, 0}},
      {"walking off a ledge", true, {}, 1, {0, 0, 0}, {2, 0, 0}, false, {2, 0, 0}},
      {"against a wall, no floor", false, {}, 25, {0, 0, 0}, {5, 0, 0}, false, {2.5f, 0, 0}},
      {"landing on a gentle slope: no slide",
       true,
       {0, 0, 30},
       25,
       {0, 3, 0},
       {0, -5, 0},
       true,
       {0, kUnchecked, 0}},
      {"walking up a gentle slope at full pace",
       true,
       {0, 0, 30},
       25,
       {0, 0.1f, 0},
       {2, -0.1f, 0},
       true,
       {2, kUnchecked, 0}},
      {"landing on a steep slope",
       true,
       {0, 0, 60},
       25,
       {0, 3, 0},
       {0, -5, 0},
       false,
       {kUnchecked, kUnchecked, 0}},
  };
  for (const Case& c : cases) {
    PhysicsScene scene;
    if (c.floor) Floor(scene, c.floorDegrees, c.floorEdge);
    // The wall is there in each case, with its near face at x 3, but only the motion of 5 without
    // a floor gets as far as touching it.
    scene.Box("wall", {3.5f, 2, 0}, {1, 4, 10});
    CharacterController& player = Player(scene, c.start);
    player.Move(c.motion);
    EXPECT_EQ(player.isGrounded(), c.grounded) << c.what;
    ExpectAt(player.transform().Position(), c.end, c.what);
  }
}

// Walks the player at 5 m/s along `direction` for `seconds` in frames of `step`, falling as the
// player's movement falls (20 m/s more each second off the ground); where it ends.
vec3 WalkFor(CharacterController& player, vec3 direction, float seconds, float step) {
  float fall = 0;
  for (float t = 0; t < seconds; t += step) {
    // The grounded state comes from the previous Move, so a landing clears the falling speed one
    // frame later. At a step of 1/5 the first airborne frame adds 4 m/s, which is a drop of 0.8 in
    // that frame.
    fall = player.isGrounded() ? 0 : fall - 20 * step;
    player.Move((direction * 5.f + vec3(0, fall, 0)) * step);
  }
  return player.transform().Position();
}

// Walking north into something at the origin, from 3 m south and `across` east of it.
TEST(CharacterControllerTest, GlidesRoundPostsAndCornersButStopsAtAWall) {
  struct Case {
    const char* what;
    bool round;  // an upright capsule, else a box
    vec3 size;   // the box's, or the capsule's (radius, height, -)
    vec3 centre;
    float across;
    bool past;  // it gets round to the far side
  };
  // The corner case's wall spans x -4.2 to -0.2, so a capsule reaching 0.5 either side of x 0
  // catches it by 0.3 while its middle passes clear. The last wall spans -2 to 2 around a player
  // at 0.5, with no edge near enough to slip round.
  const Case cases[] = {
      {"a round post, dead on", true, {0.15f, 2, 0}, {0, 1, 0}, 0, true},
      {"a round post, a little off", true, {0.15f, 2, 0}, {0, 1, 0}, 0.2f, true},
      {"a thin square post, dead on", false, {0.3f, 2, 0.3f}, {0, 1, 0}, 0, true},
      {"a thin square post, off to the side", false, {0.3f, 2, 0.3f}, {0, 1, 0}, -0.1f, true},
      {"the corner of a long wall", false, {4, 2, 1}, {-2.2f, 1, 0}, 0, true},
      {"the face of a long wall", false, {4, 2, 1}, {0, 1, 0}, 0.5f, false},
  };
  // At 1/5 of a second one move covers a whole metre, over three times the width of a post, so
  // gliding must not depend on short frames.
  for (float step : {1 / 60.f, 1 / 5.f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at a step of " + std::to_string(step));
      PhysicsScene scene;
      Floor(scene);
      if (c.round) {
        auto& post = scene.Object("post", c.centre).AddComponent<CapsuleCollider>();
        post.radius = c.size.x;
        post.height = c.size.y;
      } else {
        scene.Box("post", c.centre, c.size);
      }
      CharacterController& player = Player(scene, {c.across, 0, -3});
      vec3 end = WalkFor(player, {0, 0, 1}, 2, step);
      if (c.past) {
        // Unhindered, two seconds at 5 m/s from z -3 end near 7, so this allows about 3 m lost on
        // the way round.
        EXPECT_GT(end.z, 4.f) << "round it at nearly the pace asked for";
      } else {
        // The near face is at z -0.5, and the radius of 0.5 puts the centre at -1.
        EXPECT_NEAR(end.z, -1, 1e-3f) << "stopped at the face";
        EXPECT_NEAR(end.x, c.across, 1e-3f) << "with no push to a side";
      }
    }
  }
}

TEST(CharacterControllerTest, StepsUpOntoALedgeNoHigherThanItsStepOffset) {
  struct Case {
    float ledge;
    bool onTop;
  };
  // The cases bracket the step offset the controller starts with: 0.3 is climbed, 0.4 is not.
  for (Case c : {Case{0.15f, true}, Case{0.3f, true}, Case{0.4f, false}}) {
    SCOPED_TRACE("a ledge " + std::to_string(c.ledge) + " high");
    PhysicsScene scene;
    Floor(scene);
    // The ledge begins at x 2, so a capsule of radius 0.35 that can't climb it stops at about
    // 1.65.
    scene.Box("ledge", {6, c.ledge / 2, 0}, {8, c.ledge, 4});
    CharacterController& player = Player(scene, {0, 0, 0});  // the player's own size
    player.radius = 0.35f;
    player.height = 1.7f;
    // Half the height, which keeps the feet at the object's position.
    player.center = {0, 0.85f, 0};
    vec3 end = WalkFor(player, {1, 0, 0}, 1, 1 / 60.f);
    if (c.onTop) {
      EXPECT_GT(end.x, 4.5f) << "up without losing pace";
      EXPECT_NEAR(end.y, c.ledge, 0.01f);
    } else {
      EXPECT_LT(end.x, 1.7f) << "stopped at its edge";
    }
  }
}

// Walks its controller along +x at a steady pace, as the player's movement would.
struct Walker : Component {
  void Update() override {
    GetComponent<CharacterController>()->Move(vec3(3, -0.1f, 0) * Time::deltaTime());
    // One frame off the ground clears the flag for good, so the check after the loop covers the
    // whole walk.
    grounded = grounded && GetComponent<CharacterController>()->isGrounded();
  }
  bool grounded = true;
};

TEST(CharacterControllerTest, AWalkingCapsuleEntersAndLeavesATriggerOverFrames) {
  testing_support::Take();
  PhysicsScene scene;
  Floor(scene);
  scene.Box("zone", {5, 1, 0}, {2, 2, 2}, true)
      .gameObject()
      .AddComponent<testing_support::Recorder>("zone");
  CharacterController& player = Player(scene, {0, 0, 0});
  player.gameObject().SetTag("Player");
  auto& walker = player.gameObject().AddComponent<Walker>();

  std::vector<std::string> contacts;
  float enteredAt = 0, leftAt = 0;
  for (int frame = 0; frame < 240; ++frame) {  // four seconds at 60 frames a second
    // Read before the frame runs, so a contact is dated by where its frame began. A frame covers 3
    // / 60 = 0.05, which the tolerance of 0.1 leaves room for.
    float x = player.transform().Position().x;
    scene.world.Frame(1.f / 60.f);
    for (std::string& line : testing_support::Take()) {
      if (line.find("OnTrigger") == std::string::npos) continue;
      if (line.find("Enter") != std::string::npos) enteredAt = x;
      if (line.find("Exit") != std::string::npos) leftAt = x;
      // Stay messages repeat while the overlap lasts. Dropping a line equal to the one before
      // leaves three, however many frames it takes.
      if (contacts.empty() || contacts.back() != line) contacts.push_back(line);
    }
  }
  EXPECT_EQ(contacts,
            (std::vector<std::string>{"zone.OnTriggerEnter(player)", "zone.OnTriggerStay(player)",
                                      "zone.OnTriggerExit(player)"}));
  // The zone spans x 4..6 and the capsule is 0.5 wide: in from 3.5, out after 6.5.
  EXPECT_NEAR(enteredAt, 3.5f, 0.1f);
  EXPECT_NEAR(leftAt, 6.5f, 0.1f);
  EXPECT_TRUE(walker.grounded);
  // Four seconds at 3 m/s come to about 12, so the trigger must not have held the walker back.
  EXPECT_GT(player.transform().Position().x, 11.f);
}

}  // namespace
