// A small stage for the tutorial's steps: the managers, a player (a moving trigger sphere with
// a backpack) at the origin, the guiding arrow with its line, the restaurant's doors, a pond's
// spawner that starts empty, a zone the player can walk into, and a manager over the steps a
// test gives. Fish are copies of the shipped templates put into the pond by the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/LineRenderer.h"
#include "game/catching/FishSpawner.h"
#include "game/effects/ArrowRenderer.h"
#include "game/inventory/Inventory.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/support/TestGame.h"

namespace tutorial_test {

inline std::string Stage(const std::string& steps) {
  return std::string(testing_support::kManagers) + R"(,
  {"name": "Player", "tag": "Player", "components": [
    {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.4}},
    {"type": "KinematicBody"},
    {"type": "Inventory", "fields": {"startCapacity": 20}},
    {"type": "PlayerData", "fields": {"playerTransform": "Player"}}]},
  {"name": "Arrow", "components": [{"type": "ArrowRenderer", "fields": {"arrowRenderer": "Arrow/Line"}}],
   "children": [{"name": "Line", "components": [{"type": "LineRenderer"},
     {"type": "MaterialTiling", "fields": {"Speed": [0, -1]}}]}]},
  {"name": "Doors", "position": [6, 0, -6]},
  {"name": "Pond", "components": [{"type": "FishSpawner", "fields": {"spawnCount": 0}}]},
  {"name": "Zone", "position": [0, 0, 10], "components": [
    {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
    {"type": "SimpleTrigger"}]},
  {"name": "Tutorial", "components": [{"type": "TutorialManager"}], "children": [)" +
         steps + "]}";
}

struct TutorialTest : testing_support::GameTest {
  void Stage(const std::string& steps) { LoadObjects(tutorial_test::Stage(steps), "Tutorial"); }
  engine::LineRenderer& Line() { return Get<engine::LineRenderer>("Arrow/Line"); }
  ArrowRenderer& Arrow() { return Get<ArrowRenderer>("Arrow"); }
  // What a player sees: the line drawn.
  bool ArrowShown() { return Line().gameObject().activeInHierarchy() && Line().enabled(); }
  Inventory& Backpack() { return Get<Inventory>("Player"); }
  void MovePlayer(engine::vec3 to) { Find("Player").transform().SetPosition(to); }
  bool Done(const char* step) { return engine::Prefs::GetInt(step) == 1; }
  // A fish of the shipped template in the pond, as its spawner would have put it there.
  Catchable& AddFish(const char* kind, engine::vec3 at) {
    engine::GameObject& copy = engine::Instantiate(
        engine::Assets::LoadTemplate(std::string("Fish_") + kind), at, engine::quat(1, 0, 0, 0));
    Catchable* fish = copy.GetComponent<Catchable>();
    Get<FishSpawner>("Pond").spawnedFishs.emplace_back(fish);
    return *fish;
  }
  template <class F>
  int FramesUntil(F done, int limit) {
    int frames = 0;
    for (; frames < limit && !done(); ++frames) Frames(1);
    return frames;
  }
};

}  // namespace tutorial_test
