/*
 * Runs tutorial steps in a small staged scene and checks when the guiding arrow shows, what it
 * points at and when a step is done. Each test hands Stage its objects as JSON, then moves the
 * player, fills the backpack, sets money or raises clicks, and lets Frames or Seconds carry the
 * change through. Staged objects are found under "Tutorial/", while Arrow, Player, Zone and Doors
 * are named without it. Several delays are bracketed by one wait just short of them and one just
 * past.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/MoneyRecource.h"
#include "game/customers/CustomerSpawner.h"
#include "game/progression/ChefStationManager.h"
#include "game/progression/StationUnlocker.h"
#include "game/tutorials/Tut_CollectFish.h"
#include "game/tutorials/Tut_UpgradeCapacity.h"
#include "game/ui/UpgradePanel.h"
#include "tests/game/tutorials/TutorialFixture.h"

using namespace engine;
using testing_support::kStep;
using tutorial_test::TutorialTest;

namespace {

std::string CollectFish(int catchCount) {
  return R"({"name": "CatchFish", "components": [{"type": "Tut_CollectFish", "fields": {
    "arrowRenderer": "Arrow", "catchCount": )" +
         std::to_string(catchCount) + R"(, "playerInvetory": "Player", "spawner": "Pond",
    "targetFish": "Fish_Sardine", "fishProvider": "FishesAndFoods", "shopDoors": "Doors"}}]})";
}

// The count runs out here before the step has gone through its passes. It still makes them one by
// one, so the test checks both how long that takes and that the arrow stays hidden meanwhile.
TEST_F(TutorialTest, CatchingAllTheFishAtOnceEndsTheRemainingPassesWithoutShowingTheArrow) {
  Stage(CollectFish(3));
  AddFish("Sardine", {2, 0, 2});
  AddFish("Sardine", {-2, 0, 2});
  Seconds(1.6f);
  ASSERT_TRUE(ArrowShown());
  ASSERT_NE(Arrow().Target(), nullptr);

  // Three separate calls make three notifications and bring catchCount from 3 to 0 within one
  // frame. One Add of 3 would count as a single catch, as the next test shows with 5.
  for (int i = 0; i < 3; ++i) Backpack().Add("Sardine", 1);
  Frames(1);  // the first pass sees it and hides the arrow
  EXPECT_FALSE(ArrowShown());
  int shownFrames = 0;
  const int frames = FramesUntil(
      [&] {
        shownFrames += ArrowShown();
        return Done("CatchFish");
      },
      200);
  // Two waits of 0.75 s between the three passes; the arrow never stays up for a frame.
  EXPECT_NEAR(frames * kStep, 1.5f, 3 * kStep);
  EXPECT_EQ(shownFrames, 0);
}

// catchCount itself is the countdown: it starts at 2, the mackerel leaves it alone, the first
// sardine takes it to 1 and the batch of five to 0, not to -4.
TEST_F(TutorialTest, EveryFishOfTheKindCountsAndOtherKindsDoNot) {
  Stage(CollectFish(2));
  AddFish("Sardine", {2, 0, 2});
  Seconds(2);
  Backpack().Add("Mackerel", 1);
  Backpack().Add("Sardine", 1);  // not the fish the arrow points at
  Seconds(1);
  EXPECT_EQ(Get<Tut_CollectFish>("Tutorial/CatchFish").catchCount, 1);
  EXPECT_FALSE(Done("CatchFish"));
  Backpack().Add("Sardine", 5);  // one notification, however many
  EXPECT_EQ(Get<Tut_CollectFish>("Tutorial/CatchFish").catchCount, 0);
  Seconds(1);
  EXPECT_TRUE(Done("CatchFish"));
}

// Three seconds is well past the 1.6 s after which the first test finds the arrow up, so what
// holds it back here is the lack of a fish, not a delay.
TEST_F(TutorialTest, OnAnEmptyPondTheStepWaitsForAFishInsteadOfPickingFromNothing) {
  Stage(CollectFish(1));
  Seconds(3);
  EXPECT_FALSE(ArrowShown());
  EXPECT_FALSE(Done("CatchFish"));

  Catchable& fish = AddFish("Sardine", {3, 0, 1});
  Frames(2);
  EXPECT_TRUE(ArrowShown());
  EXPECT_EQ(Arrow().Target(), &fish.gameObject());
}

// With no shopArea given, distances from the zone are compared along x. At x = -9 the player is
// farther off than the doors' 6, so the arrow points at the doors; at x = 3 the player is nearer
// and it points at the zone.
TEST_F(TutorialTest, TheArrowLeadsThroughTheDoorsWhileThePlayerIsFartherThanThey) {
  Stage(R"({"name": "Deliver", "components": [{"type": "Tut_DeliverFishes", "fields": {
    "arrowRenderer": "Arrow", "trigger": "Zone", "shopDoors": "Doors"}}]})");
  MovePlayer({-9, 0, 0});  // 9 from the zone along x; the doors are 6 from it
  Frames(2);
  EXPECT_TRUE(ArrowShown());
  EXPECT_EQ(Arrow().Target(), &Find("Doors"));
  EXPECT_EQ(Line().GetPosition(1).x, -9);

  MovePlayer({3, 0, 0});
  Frames(1);
  EXPECT_EQ(Arrow().Target(), &Find("Zone"));
  MovePlayer({0, 0, 10});
  Frames(3);
  EXPECT_TRUE(Done("Deliver"));
  EXPECT_FALSE(ArrowShown());
}

// Comparing x alone pointed a player just outside the wall straight through it; with the shop's
// floor given, the doors lead in and out of it and nowhere else.
TEST_F(TutorialTest, WithTheShopsFloorGivenTheDoorsLeadInAndOutOfIt) {
  // The shop is centred on (0, 0, 10) and scaled to 8 along x and z. The first player is 10 away
  // along z and the second 9 along x, both outside; the third, 3 along x and 2 along z, is inside.
  Stage(R"({"name": "Shop", "position": [0, 0, 10], "scale": [8, 1, 8]},
  {"name": "Deliver", "components": [{"type": "Tut_DeliverFishes", "fields": {
    "arrowRenderer": "Arrow", "trigger": "Zone", "shopDoors": "Doors", "shopArea": "Tutorial/Shop"}}]})");
  struct Case {
    vec3 player;
    const char* target;
  };
  for (const Case& c : {Case{{0, 0, 0}, "Doors"},     // outside, in line with the zone
                        Case{{-9, 0, 12}, "Doors"},   // outside, level with it
                        Case{{3, 0, 12}, "Zone"}}) {  // inside, far along x from it
    MovePlayer(c.player);
    Frames(1);
    EXPECT_EQ(Arrow().Target(), &Find(c.target)) << c.player.x << ", " << c.player.z;
  }
}

// Both steps watch the same Zone, so finishing Deliver leaves the player standing in the trigger
// when Money starts. The step counts a fresh entry, not presence: three seconds of standing there
// bring up the arrow but no completion.
TEST_F(TutorialTest, APlayerAlreadyOnTheMoneyPileCountsOnlyAfterComingBack) {
  // The player walks onto the pile in the step before.
  Stage(R"({"name": "Deliver", "components": [{"type": "Tut_DeliverFishes", "fields": {
    "arrowRenderer": "Arrow", "trigger": "Zone"}}]},
  {"name": "Money", "components": [{"type": "Tut_CollectMoney", "fields": {
    "arrowRenderer": "Arrow", "moneyCollectorTrigger": "Zone"}}]})");
  MovePlayer({0, 0, 10});
  Frames(3);
  ASSERT_TRUE(Done("Deliver"));
  Seconds(3);
  EXPECT_TRUE(ArrowShown());
  EXPECT_FALSE(Done("Money"));

  // The frames spent away let the trigger register the exit; without one, moving back would be no
  // new entry.
  MovePlayer({0, 0, 0});
  Frames(3);
  MovePlayer({0, 0, 10});
  Frames(3);
  EXPECT_TRUE(Done("Money"));
  EXPECT_FALSE(ArrowShown());
}

// Until a tuna is in the backpack the step waits with no arrow, and a sardine changes nothing.
// After that the arrow comes up about a second later, and the player's entry into the zone ends
// the step.
TEST_F(TutorialTest, TheRareFishIsFoundWithoutTheArrowAndDeliveredWithIt) {
  // The customer has a trigger collider and a kinematic body so that it can touch the zone as the
  // player does; without them its being ignored would prove nothing.
  Stage(R"({"name": "Rare", "components": [{"type": "Tut_DeliverRareFish", "fields": {
    "arrowRenderer": "Arrow", "playerInventory": "Player", "trigger": "Zone",
    "targetFish": "Fish_Tuna", "fishProvider": "FishesAndFoods", "shopDoors": "Doors"}}]},
  {"name": "Customer", "position": [0, 0, -5], "components": [
    {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.4}}, {"type": "KinematicBody"}]})");
  Seconds(3);
  Backpack().Add("Sardine", 1);
  Seconds(2);
  EXPECT_FALSE(ArrowShown());

  Backpack().Add("Tuna", 1);
  Seconds(0.9f);
  EXPECT_FALSE(ArrowShown());
  Seconds(0.2f);
  EXPECT_TRUE(ArrowShown());
  Find("Tutorial/Customer").transform().SetPosition({0, 0, 10});  // only the player delivers
  Frames(3);
  EXPECT_FALSE(Done("Rare"));
  MovePlayer({0, 0, 10});
  Frames(3);
  EXPECT_TRUE(Done("Rare"));
}

// A station for sale at 100 on its pad, its working look hidden until bought, and the
// customers' spawner; `hide`: the pad waits unseen for the money.
std::string UnlockChef(bool hide) {
  // The activation delay of 2 set here is what the waits of 1.9 s and 0.2 s in the two tests below
  // close in on.
  return std::string(R"({"name": "Shop", "components": [{"type": "ChefStationManager"}]},
  {"name": "Pad", "components": [{"type": "ChefStationUnlocker", "fields": {
    "unlockerName": "Station2", "maxUnlockPrise": 100}}]},
  {"name": "Station", "active": false},
  {"name": "Spawner", "components": [{"type": "CustomerSpawner"}]},
  {"name": "Unlock", "components": [{"type": "Tut_UnlockChef", "fields": {
    "arrowRenderer": "Arrow", "unlockerManager": "Tutorial/Shop", "unlocker": "Tutorial/Pad",
    "UnlockingTarget": "Tutorial/Station", "spawner": "Tutorial/Spawner", "actiovationDelay": 2,
    "shopDoors": "Doors", "hideUnlocker": )") +
         (hide ? "true" : "false") + "}}]}";
}

// The step once paused the customers and then waited for money: a player who had spent it was
// stuck for ever. Customers now keep coming until the money covers what the pad asks.
TEST_F(TutorialTest, CustomersKeepComingUntilTheMoneyCoversTheStationThenTheArrowLeadsToIt) {
  // The money starts too low for the pad, so for the first three seconds the pad stays hidden and
  // the customers are left running.
  Stage(UnlockChef(true));
  CustomerSpawner& spawner = Get<CustomerSpawner>("Tutorial/Spawner");
  GameObject& pad = Find("Tutorial/Pad");
  Seconds(3);
  EXPECT_FALSE(spawner.isSpawnerPaused);
  EXPECT_FALSE(pad.activeSelf());
  EXPECT_TRUE(Get<ChefStationManager>("Tutorial/Shop").hideUnlocker);

  // 60 is below maxUnlockPrise but covers what is left to pay, and that comparison makes the pad
  // appear. The 2 s delay runs from here: the 3 s already passed do not count towards it.
  MoneyRecource::Value = 60;
  Get<ChefStationUnlocker>("Tutorial/Pad").SetUnlockPrise(60);  // paid in part before
  Frames(2);
  EXPECT_TRUE(pad.activeSelf());
  Seconds(1.9f);
  EXPECT_FALSE(ArrowShown());
  Seconds(0.2f);
  EXPECT_TRUE(ArrowShown());
  EXPECT_EQ(Arrow().Target(), &Find("Tutorial/Station"));
  Seconds(1.6f);
  EXPECT_TRUE(spawner.isSpawnerPaused);

  // Falling below the 60 still asked sets the customers going again within a frame while the arrow
  // stays; reaching it pauses them once more.
  MoneyRecource::Value = 20;  // spent elsewhere
  Frames(1);
  EXPECT_FALSE(spawner.isSpawnerPaused);
  EXPECT_TRUE(ArrowShown());
  MoneyRecource::Value = 60;
  Frames(1);
  EXPECT_TRUE(spawner.isSpawnerPaused);

  // The step takes the station's becoming active as the purchase, and on ending it must leave the
  // spawner running again.
  Find("Tutorial/Station").SetActive(true);  // bought
  Frames(1);
  EXPECT_TRUE(Done("Unlock"));
  EXPECT_FALSE(ArrowShown());
  EXPECT_FALSE(spawner.isSpawnerPaused);
}

TEST_F(TutorialTest, WithEnoughMoneyFromTheStartThePadShowsAtOnceAndTheArrowAfterTheDelay) {
  // Stored before Stage, so that the money is already there when the scene loads.
  Prefs::SetInt("MoneyRecource", 100);
  Stage(UnlockChef(true));
  Frames(1);
  EXPECT_TRUE(Find("Tutorial/Pad").activeSelf());
  Seconds(1.9f);
  EXPECT_FALSE(ArrowShown());
  Seconds(0.2f);
  EXPECT_TRUE(ArrowShown());
}

// Until the capacity offer is taken, the other offer is disabled and the close button hidden,
// which leaves the player one way on. The hand is moved under whichever button comes next.
TEST_F(TutorialTest, TheHandShowsWhichOfferToTakeThenTheCloseButton) {
  Stage(R"({"name": "Upgrade", "components": [{"type": "Tut_UpgradeCapacity", "fields": {
    "arrowRenderer": "Arrow", "upgradeAreaTrigger": "Zone", "helperHand": "Tutorial/Panel/Hand",
    "clickableBtn": "Tutorial/Panel/Capacity", "unclickableBtn": "Tutorial/Panel/Speed", "closeBtn": "Tutorial/Panel/Close"}}]},
  {"name": "Panel", "components": [{"type": "Canvas"}, {"type": "UpgradePanel", "fields": {
    "content": "Tutorial/Panel/Capacity"}}], "children": [
    {"name": "Capacity", "components": [{"type": "Button"}]},
    {"name": "Speed", "components": [{"type": "Button"}]},
    {"name": "Close", "components": [{"type": "Button"}]},
    {"name": "Hand", "active": false}]})");
  Seconds(2);
  EXPECT_TRUE(ArrowShown());
  EXPECT_EQ(Arrow().Target(), &Find("Zone"));

  UpgradePanel::ShowPanel();
  Frames(1);
  EXPECT_FALSE(ArrowShown());
  EXPECT_FALSE(Get<Button>("Tutorial/Panel/Speed").enabled());
  EXPECT_FALSE(Find("Tutorial/Panel/Close").activeSelf());
  Seconds(0.9f);
  // Reached through the step's own field, because the step gives the hand a new parent and its
  // path changes with it.
  GameObject& hand = *Get<Tut_UpgradeCapacity>("Tutorial/Upgrade").helperHand;
  EXPECT_TRUE(hand.activeInHierarchy());
  EXPECT_EQ(hand.transform().Parent(), &Find("Tutorial/Panel/Capacity").transform());

  Get<Button>("Tutorial/Panel/Capacity").onClick.Raise();
  Frames(1);
  EXPECT_TRUE(Get<Button>("Tutorial/Panel/Speed").enabled());
  EXPECT_TRUE(Find("Tutorial/Panel/Close").activeSelf());
  EXPECT_EQ(hand.transform().Parent(), &Find("Tutorial/Panel/Close").transform());

  Get<Button>("Tutorial/Panel/Close").onClick.Raise();
  Frames(1);
  EXPECT_FALSE(hand.activeSelf());
  EXPECT_TRUE(Done("Upgrade"));
}

}  // namespace
