/*
 * Tests that a trigger's enter, stay and exit reach the relay's handlers with the other collider,
 * in the order the handlers were added.
 */
#include <gtest/gtest.h>

#include "game/core/SimpleTrigger.h"
#include "tests/support/PhysicsScene.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

TEST(SimpleTriggerTest, RelaysEnterStayAndExitWithTheOtherColliderInHandlerOrder) {
  testing_support::PhysicsScene scene;
  auto& zone = scene.Box("zone", {0, 0, 0}, vec3(2), true);
  auto& relay = zone.gameObject().AddComponent<SimpleTrigger>();
  auto& ball = scene.Mover("ball", {5, 0, 0});
  Lines heard;
  auto note = [&](const char* what) {
    return [&heard, what, &ball](Collider& other) {
      heard.push_back(std::string(what) + (&other == &ball ? "(ball)" : "(?)"));
    };
  };
  relay.OnEnterTriggerEvent.Add(note("enter"));
  relay.OnEnterTriggerEvent.Add(note("enter again"));
  relay.OnStayTriggerEvent.Add(note("stay"));
  relay.OnExitTriggerEvent.Add(note("exit"));
  // One frame lasts exactly one fixed step, so each call stands for one physics step.
  auto step = [&] { scene.world.Frame(Time::fixedDeltaTime()); };

  step();
  // The three steps inside give one enter and two stays. The two steps after the ball leaves give
  // a single exit.
  ball.transform().SetPosition({1, 0, 0});
  step();
  step();
  step();
  ball.transform().SetPosition({5, 0, 0});
  step();
  step();
  EXPECT_EQ(heard,
            (Lines{"enter(ball)", "enter again(ball)", "stay(ball)", "stay(ball)", "exit(ball)"}));
}

}  // namespace
