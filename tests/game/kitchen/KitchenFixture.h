// A station of the shipped kitchen content serving a short rail that does not move: the cook
// of kitchen/Chef (its real animator and clips) cooking sardines onto two plates, a pile with
// room for three, a player with a backpack on a collider that the delivery zone's trigger is
// told about directly. Plates stand where a test puts them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/SphereCollider.h"
#include "game/core/SimpleTrigger.h"
#include "game/inventory/Inventory.h"
#include "game/kitchen/Chef.h"
#include "game/kitchen/Plate.h"
#include "game/kitchen/RailManager.h"
#include "tests/support/TestGame.h"

namespace kitchen_test {

inline constexpr const char* kStoredFish = "ChefStationSardine";
inline constexpr const char* kRailName = "TestRail";
inline constexpr const char* kBackpackKey = "TestBackpack";

// The station at the origin facing -Z, its throw point 1.4 ahead; the plates far from it.
inline std::string KitchenObjects(int pileCapacity = 3) {
  return std::string(testing_support::kManagers) + R"(,
  {"name": "Station", "children": [
    {"template": "kitchen/Chef", "name": "Chef", "rotation": [0, 180, 0], "overrides": [
      {"component": "Chef", "fields": {"trigger": "Station/Zone", "stackPivot": "Station/Pile",
        "cuttingTable": "Station/Board", "plateThrowPoint": "Station/ThrowPoint",
        "rail": "Rail", "collectionFish": "Fish_Sardine", "foodItems": ["kitchen/Dish_Sardine"],
        "cookDuration": 1, "throwPointDistance": 0.5}}]},
    {"name": "Pile", "position": [1, 0.5, 0.5], "components": [{"type": "StackPivot",
      "fields": {"stackCount": )" +
         std::to_string(pileCapacity) + R"(, "outLineImage": "Station/Pile/Outline",
        "pointerArrow": "Station/Pile/Arrow"}}], "children": [{"name": "Outline"}, {"name": "Arrow"}]},
    {"name": "Board", "position": [0, 0.85, -0.7]},
    {"name": "ThrowPoint", "position": [0, 0.85, -1.4]},
    {"name": "Zone", "position": [0, 0, 2], "components": [{"type": "SimpleTrigger"}]}]},
  {"name": "Rail", "components": [{"type": "RailManager", "fields": {"railName": ")" +
         std::string(kRailName) + R"(", "emptyPlates": ["Rail/Plate1", "Rail/Plate2"],
    "chef": "Station/Chef", "fishProvider": "FishesAndFoods", "chairs": ["Rail/Seat"],
    "tipArea": "Rail"}}], "children": [
    {"template": "kitchen/Plate", "name": "Plate1", "position": [-20, 0.85, -1.4]},
    {"template": "kitchen/Plate", "name": "Plate2", "position": [20, 0.85, -1.4]},
    {"name": "Seat", "components": [{"type": "RailChiar"}]}]},
  {"name": "Player", "tag": "Player", "position": [0, 0, 2], "components": [
    {"type": "SphereCollider", "fields": {"isTrigger": true}},
    {"type": "Inventory", "fields": {"startCapacity": 10}},
    {"type": "InventoryStoringManager", "fields": {"inventoryPrefsKey": ")" +
         std::string(kBackpackKey) + R"(", "capacityPrefsKey": "TestBackpackCapacity"}}]})";
}

struct Kitchen : testing_support::TestGame {
  explicit Kitchen(testing_support::GameSetup setup = {}, int pileCapacity = 3) : TestGame(setup) {
    loaded = LoadObjects(KitchenObjects(pileCapacity), "Kitchen");
    Frames(1);  // the start steps: the chef's update runs, the stores are restored
  }

  Chef& Cook() { return Get<Chef>("Station/Chef"); }
  StackPivot& Pile() { return Get<StackPivot>("Station/Pile"); }
  RailManager& Rail() { return Get<RailManager>("Rail"); }
  Plate& PlateAt(int i) { return Get<Plate>("Rail/Plate" + std::to_string(i)); }
  Inventory& Backpack() { return Get<Inventory>("Player"); }
  // The player walks into the delivery zone.
  void Enter() {
    Get<SimpleTrigger>("Station/Zone")
        .OnEnterTriggerEvent.Raise(*Find("Player").GetComponent<engine::SphereCollider>());
  }
  int Stored() { return store->GetInt(kStoredFish, 0); }
  int StoredPlates() { return store->GetInt(kRailName, 0); }
  // Every fish the game holds: in the backpack, at the station (pile and table), on plates.
  int FishHeld() { return Backpack().GetItemAmount("Sardine") + Stored() + StoredPlates(); }
  template <class F>
  bool PlayUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
    return done();
  }

  bool loaded = false;
};

}  // namespace kitchen_test
