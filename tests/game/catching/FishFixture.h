// A level of the managers on the shipped content at a step of 1/64 s, with makers for a pond (a
// "Water" box with its top at 0 and a walk area over it) and fish copied from the shipped
// templates.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "game/catching/Fish.h"
#include "game/catching/FishBehavior.h"
#include "game/core/CurrentLevel.h"
#include "tests/game/catching/CatchingFixture.h"
#include "tests/support/TestGame.h"

namespace game_test {

struct FishFixture : testing_support::GameTest {
  static constexpr engine::LayerMask kPondLayers = 208;  // water 4, ground 6, obstacles 7

  explicit FishFixture(int level = 1) : GameTest({.step = 1.f / 64}) {
    store->SetInt("Level Resource", level);
    LoadObjects(testing_support::kManagers, "Level");
    Frames(1);
  }

  engine::BoxCollider& Box(const std::string& name, engine::vec3 centre, engine::vec3 size,
                           const char* tag, int layer) {
    engine::GameObject& object = world.CreateObject(name);
    object.SetTag(tag);
    object.SetLayer(layer);
    object.transform().SetPosition(centre);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.size = size;
    return box;
  }
  // Water whose top is at 0 over the given x-z rectangle.
  engine::BoxCollider& Water(engine::vec2 centre, engine::vec2 size) {
    return Box("Water", {centre.x, -1, centre.y}, {size.x, 2, size.y}, "Water", 4);
  }
  engine::GameObject& Area(engine::vec3 centre, engine::vec2 size) {
    engine::GameObject& area = world.CreateObject("Area");
    area.transform().SetPosition(centre);
    area.transform().SetLocalScale({size.x, 1, size.y});
    return area;
  }
  // A fish of the shipped template, swimming in `area`; its Start runs with the next frame.
  Fish& MakeFish(const char* kind, engine::vec3 position, engine::GameObject* area) {
    engine::GameObject& copy =
        engine::Instantiate(engine::Assets::LoadTemplate(std::string("Fish_") + kind), position,
                            engine::quat(1, 0, 0, 0));
    copy.GetComponent<FishBehavior>()->walkArea = area;
    return *copy.GetComponent<Fish>();
  }
  static FishBehavior& BehaviorOf(Fish& fish) { return *fish.GetComponent<FishBehavior>(); }
};

}  // namespace game_test
