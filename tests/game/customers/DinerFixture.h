// A small restaurant for customer tests: a floor customers walk on, a rail with `chairs` seats
// in a row facing +Z (a plate waiting in front of each, out of every list until served), a tip
// area behind them, the entrance, the cashier's queue of three places with its zone, the money
// corner of MoneyFixture, and a spawner of paying customers.
#pragma once

#include <string>

#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "game/customers/CashierWaitingQueue.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/CustomerStateManager.h"
#include "game/kitchen/RailManager.h"
#include "tests/game/customers/MoneyFixture.h"

namespace customers_test {

inline constexpr engine::vec3 kEntrance{0, 0, -8};
inline constexpr engine::vec3 kTill{8, 0.5f, -4};
inline constexpr float kFirstPlace = 4, kPlaceStep = 1.2f, kQueueZ = -4;

inline std::string DinerObjects(int chairs) {
  std::string seats, plates, chairRefs, plateRefs;
  for (int i = 0; i < chairs; ++i) {
    const std::string n = std::to_string(i + 1), x = std::to_string(2 * i - chairs + 1);
    seats += std::string(i ? "," : "") + R"({"template": "level1/Seat", "name": "Seat)" + n +
             R"(", "position": [)" + x + ", 0, 0]}";
    plates += std::string(i ? "," : "") + R"({"template": "kitchen/Plate", "name": "Plate)" + n +
              R"(", "position": [)" + x + ", 0.85, 1.6]}";
    chairRefs += std::string(i ? "," : "") + "\"Rail/Seat" + n + "\"";
    plateRefs += std::string(i ? "," : "") + "\"Rail/Plate" + n + "\"";
  }
  return kMoneyCorner + R"(,
  {"name": "Floor", "components": [
    {"type": "BoxCollider", "fields": {"center": [0, -0.5, 0], "size": [60, 1, 60]}},
    {"type": "NavMeshSurface", "fields": {"size": [40, 40], "obstacleMask": 128}}]},
  {"name": "Entrance", "position": [0, 0, -8]},
  {"name": "Rail", "components": [{"type": "RailManager", "fields": {"railName": "TestRail",
     "chairs": [)" + chairRefs + R"(], "tipArea": "Rail/TipArea", "emptyPlates": [)" + plateRefs +
         R"(], "_chefCount": 1}}],
   "children": [)" + seats + "," + plates + R"(,
     {"name": "TipArea", "position": [0, 0, -2], "scale": [4, 1, 1]}]},
  {"name": "Cashier", "position": [8, 0, -4], "components": [
    {"type": "CashierWaitingQueue", "fields": {"fishesAndFoods": "FishesAndFoods",
      "standPointsList": ["Cashier/Q1", "Cashier/Q2", "Cashier/Q3"],
      "customers": ["customers/Customer"], "exitPoint": "Entrance"}}],
   "children": [
    {"name": "Q1", "position": [-4, 0, 0]}, {"name": "Q2", "position": [-5.2, 0, 0]},
    {"name": "Q3", "position": [-6.4, 0, 0]},
    {"name": "Zone", "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1.6, 2, 2]}},
      {"type": "SimpleTrigger"}, {"type": "CashierManager", "fields": {"trigger": "Cashier/Zone"}}]}]},
  {"name": "Spawner", "components": [{"type": "CustomerSpawner", "fields": {
    "railManager": "Rail", "foodCustomer": "customers/Customer", "spawnPosition": "Entrance",
    "waitingCount": 0, "buyerCustomerSpawnRate": 1000}}]})";
}

struct Diner : MoneyCorner {
  explicit Diner(testing_support::GameSetup setup = {}) : MoneyCorner(setup) {}

  bool OpenDiner(int chairs = 2) { return LoadObjects(DinerObjects(chairs)); }
  RailManager& Rail() { return Get<RailManager>("Rail"); }
  CustomerSpawner& Spawner() { return Get<CustomerSpawner>("Spawner"); }
  CashierWaitingQueue& Queue() { return *CashierWaitingQueue::Instance; }

  // A dish of `kind` on the free plate nearest `near`, handed to the rail as filled.
  Plate* Serve(const char* kind = "Sardine", engine::vec3 near = {0, 0, 2}) {
    engine::Ref<Plate> plate;
    Rail().GetClosestEmptyPlate(near, plate);
    if (!plate) return nullptr;
    engine::GameObject& dish =
        engine::Instantiate(engine::Assets::LoadTemplate(std::string("kitchen/Dish_") + kind),
                            plate->transform().Position(), engine::quat(1, 0, 0, 0));
    plate->AddItem(*dish.GetComponent<StackData>());
    Rail().AddFilledPlate(*plate);
    return plate.Get();
  }
  // One customer at once, as the tutorial brings them.
  CustomerStateManager& Bring(int portions = 1, float eatDuration = 0.5f) {
    return *Spawner().SpawnCustomer(eatDuration, portions, 40);
  }
  template <class State>
  bool In(const CustomerStateManager& customer) {
    return dynamic_cast<State*>(customer.CurrentState()) != nullptr;
  }
  // Frames until `done` holds, at most `seconds` of game time; whether it came to hold.
  template <class Done>
  bool Until(Done done, float seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds / step) && !done(); ++i) Frames(1);
    return done();
  }
  void ToTill() { Find("Walker").transform().SetPosition(kTill); }
};

}  // namespace customers_test
