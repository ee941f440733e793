/*
 * Runs navigation agents over a small walled floor and checks how they walk, re-plan, pause and
 * refuse bad goals. Each walking test builds a NavScene, gives an agent a destination and then
 * advances the world frame by frame, because the agent moves only while frames run. Positions,
 * remainingDistance() and NavmeshExtensions::IsReached are read between frames. The
 * arrival-threshold test instead disables the agent and places it by hand, and the refusal test
 * also captures log lines.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavmeshExtensions.h"
#include "tests/support/PhysicsScene.h"

using namespace engine;
using testing_support::PhysicsScene;

namespace {

constexpr float kFrame = 1.f / 60.f;

// A 30 x 30 floor around the origin with a wall across x = 0 from z = -15 to z = 6.
struct NavScene : PhysicsScene {
  // The ground is one unit thick and centred at y = -0.5, so its top lies at y = 0, where the
  // agents are placed.
  NavScene() {
    Box("ground", {0, -0.5f, 0}, {30, 1, 30});
    Box("wall", {0, 1, -4.5f}, {1, 2, 21});
    auto& floor = Object("floor", {0, 0, 0}).AddComponent<NavMeshSurface>();
    floor.size = {30, 30};
    floor.cellSize = 0.5f;
  }
  NavMeshAgent& Agent(vec3 at) {
    auto& agent = Object("customer", at).AddComponent<NavMeshAgent>();
    // At 3 units a second an agent covers 0.05 per kFrame; the distances and time limits in the
    // tests rest on this.
    agent.speed = 3;
    return agent;
  }
  // Runs frames until the agent arrives; false when it has not within `seconds`.
  bool WalkUntilReached(NavMeshAgent& agent, float seconds) {
    // The check follows the frame, so at least one frame runs even for an agent that is already at
    // its goal.
    for (float t = 0; t < seconds; t += kFrame) {
      world.Frame(kFrame);
      if (NavmeshExtensions::IsReached(agent)) return true;
    }
    return false;
  }
};

TEST(NavMeshAgentTest, WalksAroundAnObstacleAtItsSpeedAndStopsShortByItsStoppingDistance) {
  NavScene scene;
  NavMeshAgent& agent = scene.Agent({-5, 0, 0});
  agent.stoppingDistance = 0.5f;
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  EXPECT_EQ(agent.pathStatus(), PathStatus::kComplete);
  float straight = 10, around = agent.remainingDistance();
  // The wall ends at z = 6 and the agent keeps half a metre off, so the way bends near (0, 6.5):
  // two legs of hypot(5, 6.5) = 8.2 make 16.4, and 0.5 is allowed as slack.
  EXPECT_GT(around, 2 * std::hypot(5.f, 6.5f) - 0.5f) << "the way runs past the wall's end";

  vec3 last = agent.transform().Position();
  float widest = 0, walked = 0;
  // 600 frames are ten seconds, enough for 30 units at speed 3, so the agent has long stopped when
  // the final checks run.
  for (int frame = 0; frame < 600; ++frame) {
    scene.world.Frame(kFrame);
    vec3 now = agent.transform().Position();
    widest = std::max(widest, glm::distance(now, last) / kFrame);
    walked += glm::distance(now, last);
    last = now;
    // The wall spans x -0.5..0.5 for z below 6: the agent's centre keeps half a metre away.
    if (now.z < 6) {
      // The bound is the wall face at 0.5 plus the half metre, less 0.05 of tolerance.
      EXPECT_GT(std::abs(now.x), 0.95f) << "frame " << frame;
    }
  }
  EXPECT_LE(widest, agent.speed * 1.001f);
  EXPECT_GT(walked, straight + 5);
  EXPECT_NEAR(glm::distance(agent.transform().Position(), agent.destination()), 0.5f, 0.01f);
  EXPECT_TRUE(NavmeshExtensions::IsReached(agent));
  // The remaining distance is still measured to the destination itself, so it settles at the
  // stopping distance and not at zero.
  EXPECT_NEAR(agent.remainingDistance(), 0.5f, 0.01f);
}

TEST(NavMeshAgentTest, ANewDestinationWhileWalkingPlansAgainFromWhereItStands) {
  NavScene scene;
  NavMeshAgent& agent = scene.Agent({-5, 0, -10});
  agent.SetDestination({-5, 0, 10});
  for (int frame = 0; frame < 60; ++frame) scene.world.Frame(kFrame);
  vec3 turnedAt = agent.transform().Position();
  // One second at speed 3 should bring the agent from z = -10 to about -7; passing -9 shows that
  // it really was under way.
  EXPECT_GT(turnedAt.z, -9.f);

  agent.SetDestination({-10, 0, -10});
  // No frame has run since the call, so the new route must be planned at once. Both points lie on
  // the same side of the wall, which makes the route a straight line.
  EXPECT_NEAR(agent.remainingDistance(), glm::distance(turnedAt, vec3(-10, 0, -10)), 1e-3f);
  ASSERT_TRUE(scene.WalkUntilReached(agent, 10));
  EXPECT_EQ(agent.destination(), vec3(-10, 0, -10));
}

TEST(NavMeshAgentTest, ADisabledAgentStandsStillAndWalksOnFromWhereCodeLeftIt) {
  NavScene scene;
  NavMeshAgent& agent = scene.Agent({-5, 0, 10});
  agent.SetDestination({5, 0, 10});
  scene.world.Frame(kFrame);
  agent.SetEnabled(false);
  vec3 stoppedAt = agent.transform().Position();
  for (int frame = 0; frame < 30; ++frame) scene.world.Frame(kFrame);
  EXPECT_EQ(agent.transform().Position(), stoppedAt);

  agent.transform().SetPosition({-5, 0, -10});  // seated elsewhere by code, behind the wall
  scene.world.Frame(kFrame);
  EXPECT_EQ(agent.transform().Position(), vec3(-5, 0, -10));
  agent.SetEnabled(true);
  // The straight line is hypot(10, 20) = 22.4 but crosses the wall; by way of (0, 6.5) it is about
  // 23.3. The value must be right before the next frame, and counted from the new position.
  EXPECT_GT(agent.remainingDistance(), std::hypot(10.f, 20.f) + 0.5f) << "around the wall";
  scene.world.Frame(kFrame);
  // One frame is worth 0.05, so a jump back to the old route would break this bound.
  EXPECT_LT(glm::distance(agent.transform().Position(), vec3(-5, 0, -10)), 0.1f);
  EXPECT_TRUE(scene.WalkUntilReached(agent, 20));
}

TEST(NavMeshAgentTest, IsReachedAtExactlyStoppingDistancePlusPointTwoAndNotAHairBeyond) {
  NavScene scene;
  NavMeshAgent& agent = scene.Agent({-5, 0, 8});
  // With x = 0 the offset added below is kept exactly. A goal such as x = 5 would round the sum
  // and could swallow the single float step that nextafter adds.
  const vec3 goal{0, 0, 8};
  agent.SetDestination(goal);
  agent.SetEnabled(false);  // so that only code moves it
  ASSERT_EQ(agent.destination(), goal);
  for (float stopping : {0.f, 0.5f, 1.25f, 3.f}) {
    agent.stoppingDistance = stopping;
    float edge = stopping + 0.2f;
    agent.transform().SetPosition(goal + vec3(edge, 0, 0));
    EXPECT_TRUE(NavmeshExtensions::IsReached(agent)) << "stopping distance " << stopping;
    agent.transform().SetPosition(goal + vec3(std::nextafter(edge, 100.f), 0, 0));
    EXPECT_FALSE(NavmeshExtensions::IsReached(agent)) << "stopping distance " << stopping;
  }
}

TEST(NavMeshAgentTest, BadDestinationsAndMissingFloorsAreRefusedWithALine) {
  std::vector<std::string> lines;
  // The sink writes into `lines` by reference, so `lines` is declared first and outlives it.
  LogSink::Scoped capture([&](std::string_view line) { lines.emplace_back(line); });
  NavScene scene;
  NavMeshAgent& agent = scene.Agent({-5, 0, 0});
  EXPECT_FALSE(agent.SetDestination(vec3(NAN, 0, 0)));
  // A refused destination leaves the agent's own position as its destination.
  EXPECT_EQ(agent.destination(), vec3(-5, 0, 0));

  World bare;
  auto& lost = bare.CreateObject("lost").AddComponent<NavMeshAgent>();
  EXPECT_FALSE(lost.SetDestination({3, 0, 0}));
  bare.Frame(kFrame);
  EXPECT_EQ(lost.transform().Position(), vec3(0));
  // One line for each refused call; the frame run in the world without a floor adds none.
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_EQ(line.rfind("NAV: ", 0), 0u) << line;
}

}  // namespace
