// A chef station: deliveries from the backpack onto the pile, the cook cycle with its waits for
// a plate and the throw point, the launch clip's events, the stored count and the sleep effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/data/Template.h"
#include "game/catching/Fish.h"
#include "game/core/AudioManager.h"
#include "game/inventory/Foods.h"
#include "tests/game/kitchen/KitchenFixture.h"
#include "tests/support/Near.h"

using namespace engine;
using kitchen_test::Kitchen;
using testing_support::Near;
using Lines = std::vector<std::string>;

namespace {

struct ChefTest : ::testing::Test, Kitchen {
  // Puts plate `i` where the chef throws.
  void PlateToThrowPoint(int i) {
    PlateAt(i).transform().SetPosition(Cook().plateThrowPoint->transform().Position());
  }
  int FishObjects() { return static_cast<int>(world.FindObjectsOfType<Fish>().size()); }
};

TEST_F(ChefTest, FiveFishForRoomForThreeMoveThreeAQuarterSecondApartOneDeliveryAtATime) {
  ASSERT_TRUE(loaded);
  Backpack().Add("Sardine", 5);
  files.TakeLog();
  struct Moment {
    int frame;  // since the player walked in
    int onPile, inBackpack, stored;
  };
  int played = 0;
  Enter();  // the first fish goes at once
  for (const Moment& m :
       {Moment{0, 1, 4, 1}, Moment{5, 1, 4, 1}, Moment{14, 1, 4, 1}, Moment{15, 2, 3, 2},
        Moment{29, 2, 3, 2}, Moment{30, 3, 2, 3}, Moment{44, 3, 2, 3}}) {
    Frames(m.frame - played);
    played = m.frame;
    SCOPED_TRACE(m.frame);
    EXPECT_EQ(Pile().ItemCount(), m.onPile);
    EXPECT_EQ(Backpack().GetItemAmount("Sardine"), m.inBackpack);
    EXPECT_EQ(Stored(), m.stored);
    EXPECT_TRUE(Cook().isCollecting);
    if (m.frame == 5) Enter();  // walking in again while the delivery runs starts none
  }
  // The fish stand each on the one below.
  const std::vector<engine::Ref<StackData>>& pile = Pile().stackedItems();
  ASSERT_EQ(pile.size(), 3u);
  EXPECT_TRUE(Near(pile[0]->transform().Position(), Pile().transform().Position()));
  EXPECT_TRUE(
      Near(pile[2]->transform().Position(), pile[1]->stackPosition->transform().Position()));
  Enter();  // still delivering: nothing more
  Frames(1);
  EXPECT_FALSE(Cook().isCollecting) << "the delivery ends 0.25 s after its last fish";
  EXPECT_EQ(Backpack().GetItemAmount("Sardine"), 2);
  EXPECT_EQ(files.TakeLog(), Lines{"mathf 3 itemCount  5 count 3"});
}

TEST_F(ChefTest, AStationTakesNothingFromAPlayerWithoutItsFishOrIntoAFullPile) {
  ASSERT_TRUE(loaded);
  Backpack().Add("Tuna", 4);
  Enter();
  Frames(20);
  EXPECT_EQ(Pile().ItemCount(), 0);
  EXPECT_EQ(Backpack().GetItemAmount("Tuna"), 4);
  EXPECT_TRUE(files.TakeLog().empty()) << "no delivery, no line";

  store->SetInt(kitchen_test::kStoredFish, 3);  // a full pile of three, restored
  Cook().Load();
  Backpack().Add("Sardine", 2);
  Enter();
  Frames(20);
  EXPECT_EQ(Backpack().GetItemAmount("Sardine"), 2);
}

// Mended: a delivery that found the fish gone from the backpack (another station of this fish
// took them meanwhile) went on laying fish on the pile, made from nothing.
TEST_F(ChefTest, ADeliveryEndsWhenTheBackpackNoLongerHoldsTheFish) {
  ASSERT_TRUE(loaded);
  Backpack().Add("Sardine", 3);
  Enter();
  EXPECT_EQ(Pile().ItemCount(), 1);
  Backpack().Remove("Sardine", 2);  // taken by another station
  Frames(45);
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(FishObjects(), 1) << "one fish was taken, one lies at the station";
  EXPECT_EQ(FishHeld(), 1);
  EXPECT_FALSE(Cook().isCollecting);
}

TEST_F(ChefTest, ACookCycleWaitsForAnEmptyPlateThenForItAtTheThrowPointThenLaunches) {
  ASSERT_TRUE(loaded);
  Ref<Plate> first, second;
  Rail().GetClosestEmptyPlate(vec3(0), first);  // both plates taken
  Rail().GetClosestEmptyPlate(vec3(0), second);
  Lines events;
  ChefEventsManager& relay = *Cook().chefEventManager;
  relay.OnPickPanEvent.Add([&] { events.push_back("pick pan"); });
  relay.FoodReadyEvent.Add([&] { events.push_back("food ready"); });
  relay.ServeFoodEvent.Add([&] { events.push_back("serve food"); });
  relay.ServingDoneEvent.Add([&] { events.push_back("serving done"); });
  Backpack().Add("Sardine", 1);
  Enter();
  Frames(16);  // the delivery has ended; the cycle begins
  ASSERT_TRUE(Cook().isCooking);
  const double began = Time::timeAsDouble();
  Frames(15);
  StackData* fish = world.FindObjectOfType<StackData>();
  ASSERT_NE(fish, nullptr);
  EXPECT_TRUE(Near(fish->transform().Position(), Cook().cuttingTable->transform().Position()))
      << "thrown onto the table in 0.25 s";

  Frames(120);  // cooked long since: no plate is free
  EXPECT_TRUE(Cook().isCooking);
  EXPECT_NE(world.FindObjectOfType<Fish>(), nullptr) << "the fish waits on the table";
  EXPECT_TRUE(events.empty());
  Rail().emptyPlates.push_back(first);  // a plate comes free, far from the throw point
  Frames(60);
  EXPECT_EQ(Cook().plate, first) << "reserved";
  EXPECT_FALSE(Rail().HasEmptyPlate());
  EXPECT_TRUE(events.empty()) << "the plate has not come by yet";

  PlateToThrowPoint(1);
  ASSERT_TRUE(PlayUntil([&] { return !Cook().isCooking; }, 120));
  EXPECT_GE(Time::timeAsDouble() - began, 0.25 + 1);
  EXPECT_EQ(events, (Lines{"pick pan", "food ready", "serve food", "serving done"}));
  EXPECT_EQ(world.FindObjectOfType<Fish>(), nullptr) << "the fish became the dish";
  StackData* dish = first->stackPivot->GetStackItem(0);
  ASSERT_NE(dish, nullptr);
  EXPECT_EQ(dish->GetComponent<Foods>()->foodName, "Grilled Sardines");
  int filled = 0;
  EXPECT_TRUE(Rail().HasFilledPlate(filled));
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(StoredPlates(), 1);
  Frames(2);
  EXPECT_TRUE(Cook().chefAnim->IsInState("Idle")) << "AfterServing ends the launch";
}

// Heard where it happens, through the audio manager: a station out of the listener's area is
// not heard at all; the dish is heard when it lands, not as it leaves.
TEST_F(ChefTest, ADeliveryBuzzesOnceAndTheStationIsHeardWhereItStandsTheDishAsItLands) {
  ASSERT_TRUE(loaded);
  GameObject& ears = world.CreateObject("Ears");
  ears.AddComponent<AudioListener>();
  world.CreateObject("Audio").AddComponent<AudioManager>();  // a 20 x 20 m area
  audio.CountClips();
  Backpack().Add("Sardine", 3);
  Enter();
  Frames(60);
  EXPECT_EQ(haptics.buzzes().size(), 1u) << "one buzz a delivery, not one a fish";
  EXPECT_EQ(Heard("FishToChef"), 3);
  PlateToThrowPoint(1);
  ASSERT_TRUE(PlayUntil([&] { return Heard("DishLaunch") == 1; }, 300));
  EXPECT_EQ(Heard("Chop"), 1);
  EXPECT_EQ(Heard("Sizzle"), 1);
  Frames(5);
  EXPECT_EQ(Heard("DishLand"), 0) << "still in the air";
  Frames(6);  // 0.15 s of flight and a frame
  EXPECT_EQ(Heard("DishLand"), 1);

  ears.transform().SetPosition({0, 0, 30});
  PlateToThrowPoint(2);
  int filled = 0;
  ASSERT_TRUE(PlayUntil([&] { return Rail().HasFilledPlate(filled) && filled == 2; }, 600));
  Frames(11);
  EXPECT_EQ(Heard("Chop") + Heard("DishLaunch") + Heard("DishLand"), 3) << "too far to be heard";
}

TEST_F(ChefTest, TheLaunchLightsThePanMakesTheDishInItAndTheStationSleepsWhenEmpty) {
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(Cook().isSleep);
  EXPECT_TRUE(Cook().sleepParticle->isEmitting()) << "no fish: asleep from the first pass";
  PlateToThrowPoint(1);
  Backpack().Add("Sardine", 1);
  Enter();
  Frames(2);
  EXPECT_TRUE(Cook().isSleep) << "cooking, and waking, wait for the delivery's end";
  Frames(15);
  EXPECT_FALSE(Cook().isSleep);
  EXPECT_FALSE(Cook().sleepParticle->isEmitting());
  bool panLit = false, dishInPan = false;
  Cook().chefEventManager->FoodReadyEvent.Add([&] {  // heard after the chef's own handler
    panLit = Cook().panFireParticle->isPlaying();
    dishInPan =
        Cook().food && Cook().food->transform().Parent() == &Cook().plateSpawnPoint->transform();
  });
  ASSERT_TRUE(PlayUntil([&] { return Stored() == 0 && !Cook().isCooking; }, 600));
  EXPECT_TRUE(panLit);
  EXPECT_TRUE(dishInPan) << "made in the pan, then handed to the plate";
  Frames(2);
  EXPECT_TRUE(Cook().isSleep);
  EXPECT_TRUE(Cook().sleepParticle->isEmitting());
}

TEST_F(ChefTest, TheStationsKeyAndIconComeFromItsFishAndDishes) {
  ASSERT_TRUE(loaded);
  EXPECT_EQ(Cook().PrefsKey(), "ChefStationSardine");
  EXPECT_EQ(Cook().GetFoodSrpite(), "Icon_Dish_Sardine");
  ASSERT_NE(Cook().GetFood(), nullptr);
  EXPECT_EQ(Cook().GetFood()->name, "kitchen/Dish_Sardine");
}

}  // namespace
