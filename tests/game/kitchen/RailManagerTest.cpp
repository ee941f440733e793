// The serving rail: a plate's way through the lists, the stored count of plates with food, the
// seats, and a restart that fills the piles and plates again.
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/data/Instantiate.h"
#include "game/catching/Fish.h"
#include "game/inventory/Foods.h"
#include "tests/game/kitchen/KitchenFixture.h"

using namespace engine;
using kitchen_test::Kitchen;

namespace {

struct RailManagerTest : ::testing::Test, Kitchen {
  // A dish of the station's, as the chef hands it over.
  StackData& Dish() {
    GameObject& copy = Instantiate(*Cook().GetFood(), vec3(0, 1, 0), quat(1, 0, 0, 0));
    return *copy.GetComponent<StackData>();
  }
  static bool Lists(const std::vector<Ref<Plate>>& list, std::initializer_list<Plate*> plates) {
    if (list.size() != plates.size()) return false;
    size_t i = 0;
    for (Plate* p : plates)
      if (list[i++] != p) return false;
    return true;
  }
  static bool Seen(Plate& plate) { return plate.graphic->activeSelf(); }
};

TEST_F(RailManagerTest, APlateGoesFromEmptyToReservedFilledPickedAndBackAndTheCountFollows) {
  ASSERT_TRUE(loaded);
  Plate& one = PlateAt(1);
  Plate& two = PlateAt(2);
  EXPECT_TRUE(Lists(Rail().emptyPlates, {&one, &two}));
  EXPECT_FALSE(Seen(one)) << "an empty plate is not seen on the rail";

  Ref<Plate> reserved;
  EXPECT_NEAR(Rail().GetClosestEmptyPlate(vec3(0), reserved), glm::length(vec3(20, 0.85f, 1.4f)),
              1e-4f);
  EXPECT_EQ(reserved, &one) << "of two as near, the earlier";
  EXPECT_TRUE(Lists(Rail().emptyPlates, {&two}));

  one.AddItem(Dish());
  EXPECT_TRUE(Seen(one));
  Rail().AddFilledPlate(one);
  EXPECT_TRUE(Lists(Rail().filledPlates(), {&one}));
  EXPECT_EQ(StoredPlates(), 1);

  Ref<Plate> claimed;
  EXPECT_TRUE(Rail().GetFilledPlate(vec3(-19, 0, 0), claimed));
  EXPECT_EQ(claimed, &one);
  EXPECT_TRUE(Lists(Rail().filledPlates(), {}));
  EXPECT_TRUE(Lists(Rail().pickedPlates(), {&one}));
  EXPECT_FALSE(Rail().GetFilledPlate(vec3(0), claimed)) << "none left to claim";
  EXPECT_EQ(claimed, nullptr);
  EXPECT_TRUE(Lists(Rail().pickedPlates(), {&one}));

  StackData* food = one.GetFood();
  ASSERT_NE(food, nullptr);
  EXPECT_FALSE(Seen(one)) << "the customer has taken the dish";
  EXPECT_EQ(StoredPlates(), 1) << "still counted until it is eaten";
  one.OnEatingDone();
  EXPECT_TRUE(Lists(Rail().pickedPlates(), {}));
  EXPECT_TRUE(Lists(Rail().emptyPlates, {&two, &one}));
  EXPECT_EQ(StoredPlates(), 0);
  one.OnEatingDone();  // told twice: the plate is in the lists once, the count stays
  EXPECT_TRUE(Lists(Rail().emptyPlates, {&two, &one}));
  EXPECT_EQ(StoredPlates(), 0);

  Rail().GetClosestEmptyPlate(vec3(0), reserved);
  Rail().GetClosestEmptyPlate(vec3(0), reserved);
  EXPECT_EQ(Rail().GetClosestEmptyPlate(vec3(0), reserved), std::numeric_limits<float>::infinity());
  EXPECT_EQ(reserved, nullptr);
}

TEST_F(RailManagerTest, ASeatIsTakenTheMomentTheRailHandsItOut) {
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(Rail().HasEmptyChair());
  RailChiar* seat = Rail().GetEmptyChair();
  ASSERT_NE(seat, nullptr);
  EXPECT_TRUE(seat->isFull);
  EXPECT_FALSE(Rail().HasEmptyChair());
  EXPECT_EQ(Rail().GetEmptyChair(), nullptr);
  seat->isFull = false;  // the customer left
  EXPECT_EQ(Rail().GetEmptyChair(), seat);
}

// The restart: a station's stored fish come back on its pile, more than it holds if need be,
// and the rail's stored plates come back filled with the chef's dishes.
struct KitchenRestartTest : ::testing::Test {
  std::unique_ptr<PrefsStore> saved = PrefsStore::InMemory();
};

TEST_F(KitchenRestartTest, StoredCountsBringBackThePileAndTheFilledPlates) {
  struct Case {
    int fish, plates;  // stored
    int filledPlates;  // after the start: the rail has two
  };
  for (const Case& c : {Case{4, 2, 2}, Case{0, 5, 2}, Case{2, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.fish) + " fish, " + std::to_string(c.plates) + " plates");
    saved->SetInt(kitchen_test::kStoredFish, c.fish);
    saved->SetInt(kitchen_test::kRailName, c.plates);
    Kitchen game({.store = saved.get()});
    ASSERT_TRUE(game.loaded);
    EXPECT_EQ(game.world.FindObjectsOfType<Fish>().size(), size_t(c.fish))
        << "on the pile of three, or one already on its way to the table";
    int filled = 0;
    game.Rail().HasFilledPlate(filled);
    EXPECT_EQ(filled, c.filledPlates);
    for (int i = 1; i <= 2; ++i) {
      Plate& plate = game.PlateAt(i);
      const bool full = plate.stackPivot->HasAnyItem();
      EXPECT_EQ(full, i <= c.filledPlates);
      EXPECT_EQ(plate.graphic->activeSelf(), full);
      if (full) {
        EXPECT_EQ(plate.stackPivot->stackedItems()[0]->GetComponent<Foods>()->foodName,
                  "Grilled Sardines");
      }
    }
    EXPECT_EQ(game.StoredPlates(), c.plates) << "loading changes no count";
    EXPECT_EQ(game.Stored(), c.fish);
  }
}

// Plates that carry dishes of several stations come back each with its own dish; a save from
// before the dishes were kept, or one that cannot be read, gets the rail's chef's.
TEST_F(KitchenRestartTest, EachPlateComesBackWithItsOwnDishWhicheverStationMadeIt) {
  {
    Kitchen game({.store = saved.get()});
    ASSERT_TRUE(game.loaded);
    for (const char* dish : {"Tuna Sashimi", "Grilled Sardines"}) {  // the second station's first
      Ref<Plate> plate;
      game.Rail().GetClosestEmptyPlate(vec3(0), plate);
      GameObject& copy =
          Instantiate(*game.Rail().fishProvider->GetFood(dish), vec3(0, 1, 0), quat(1, 0, 0, 0));
      plate->AddItem(*copy.GetComponent<StackData>());
      game.Rail().AddFilledPlate(*plate);
    }
  }
  struct Case {
    const char* name;
    const char* dishes;  // stored beside the count of 2; none: not stored
    std::multiset<std::string> served;
    bool unreadable;
  };
  for (const Case& c : {Case{"as saved", nullptr, {"Grilled Sardines", "Tuna Sashimi"}, false},
                        Case{"an unknown dish",
                             R"(["Tuna Sashimi", "Eel"])",
                             {"Grilled Sardines", "Tuna Sashimi"},
                             false},
                        Case{"not a list",
                             R"({"Tuna Sashimi": 1})",
                             {"Grilled Sardines", "Grilled Sardines"},
                             true}}) {
    SCOPED_TRACE(c.name);
    if (c.dishes) saved->SetString("TestRailDishes", c.dishes);
    Kitchen game({.store = saved.get()});
    ASSERT_TRUE(game.loaded);
    std::multiset<std::string> served;
    for (int i = 1; i <= 2; ++i)
      if (StackData* dish = game.PlateAt(i).stackPivot->GetStackItem(0))
        served.insert(dish->GetComponent<Foods>()->foodName);
    EXPECT_EQ(served, c.served);
    EXPECT_EQ(game.StoredPlates(), 2);
    EXPECT_EQ(saved->HasKey("TestRailDishes.unreadable"), c.unreadable);
    if (c.unreadable) {
      EXPECT_EQ(saved->GetString("TestRailDishes.unreadable"), c.dishes) << "kept as it was";
      const std::vector<std::string> log = game.files.TakeLog();
      ASSERT_EQ(log.size(), 1u);
      EXPECT_NE(log[0].find("cannot be read"), std::string::npos) << log[0];
    }
  }
}

}  // namespace
