// A special chef station: closed below its level, several dishes from each fish paced by the
// serve clip's go-for-next event, deliveries that overlap, and a pile that no restart keeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "game/catching/Fish.h"
#include "game/core/CurrentLevel.h"
#include "game/core/SimpleTrigger.h"
#include "game/inventory/Foods.h"
#include "game/inventory/Inventory.h"
#include "game/kitchen/SpeshialChef.h"
#include "tests/game/kitchen/KitchenFixture.h"

using namespace engine;

namespace {

// The shipped special chef cooking swordfish, two dishes a fish, for a rail of two plates that
// stand still; it opens at level 3.
std::string SpecialKitchenObjects(int pileCapacity) {
  // The text carries on the object list begun in kManagers, hence the leading comma, and is split
  // in two raw strings so that the pile's capacity can be spliced in as stackCount. BoardFish and
  // Empty start inactive, so a test that finds one shown knows the station turned it on.
  return std::string(testing_support::kManagers) + R"(,
  {"name": "Station", "children": [
    {"template": "kitchen/RareFishChef", "name": "Chef", "rotation": [0, 180, 0], "overrides": [
      {"component": "SpeshialChef", "fields": {"trigger": "Station/Zone",
        "stackPivot": "Station/Pile", "rail": "Rail", "chefRoomAnim": "Station/Room",
        "lockedBylevel": "Station/Lock", "cuttingFishGrapghics": "Station/BoardFish",
        "EmptySign": "Station/Empty", "collectionFish": "Fish_Swordfish",
        "foodItems": ["kitchen/Dish_Swordfish"], "cookDuration": 1, "foodPerFish": 2,
        "requiredLevel": 3}}]},
    {"name": "Pile", "position": [1, 0.5, 0.5], "components": [{"type": "StackPivot",
      "fields": {"stackCount": )" +
         std::to_string(pileCapacity) + R"(}}]},
    {"name": "Room", "components": [{"type": "AnimationPlayer", "fields": {
      "clips": ["kitchen/Rotation"], "clip": "", "playAutomatically": false}}]},
    {"name": "Lock", "components": [{"type": "LevelLock"}]},
    {"name": "BoardFish", "active": false},
    {"name": "Empty", "active": false},
    {"name": "Zone", "position": [0, 0, 2], "components": [{"type": "SimpleTrigger"}]}]},
  {"name": "Rail", "components": [{"type": "RailManager", "fields": {"railName": "TestRail",
    "emptyPlates": ["Rail/Plate1", "Rail/Plate2"], "chairs": [], "tipArea": "Rail"}}], "children": [
    {"template": "kitchen/Plate", "name": "Plate1", "position": [-20, 0.85, -1.4]},
    {"template": "kitchen/Plate", "name": "Plate2", "position": [20, 0.85, -1.4]}]},
  {"name": "Player", "tag": "Player", "position": [0, 0, 2], "components": [
    {"type": "SphereCollider", "fields": {"isTrigger": true}},
    {"type": "Inventory", "fields": {"startCapacity": 10}}]})";
}

// Built inside each test instead of being its base, so that a test can choose the level, the
// pile's room and the store, and can run two games one after the other on the same store.
struct SpecialKitchen : testing_support::TestGame {
  explicit SpecialKitchen(testing_support::GameSetup setup = {}, int level = 3,
                          int pileCapacity = 6)
      : TestGame(setup) {
    // Goes into the store before the objects load, so the station already finds its level when it
    // starts: 2 leaves it closed, 3 opens it.
    store->SetInt("Level Resource", level);
    loaded = LoadObjects(SpecialKitchenObjects(pileCapacity), "SpecialKitchen");
    Frames(1);
  }
  SpeshialChef& Cook() { return Get<SpeshialChef>("Station/Chef"); }
  StackPivot& Pile() { return Get<StackPivot>("Station/Pile"); }
  RailManager& Rail() { return Get<RailManager>("Rail"); }
  Inventory& Backpack() { return Get<Inventory>("Player"); }
  SphereCollider& PlayerCollider() { return *Find("Player").GetComponent<SphereCollider>(); }
  // Raises the trigger's event directly, with no physics step, so what the station does on entry
  // has happened when the call returns. Two calls without an Exit between them are two entries.
  void Enter() { Get<SimpleTrigger>("Station/Zone").OnEnterTriggerEvent.Raise(PlayerCollider()); }
  void Exit() { Get<SimpleTrigger>("Station/Zone").OnExitTriggerEvent.Raise(PlayerCollider()); }
  bool Shown(std::string_view path) { return Find(path).activeSelf(); }
  // The count comes back through the argument; the returned bool is not needed here.
  int Filled() {
    int filled = 0;
    Rail().HasFilledPlate(filled);
    return filled;
  }
  // Counts fish objects in the whole world, wherever they lie. Fish in the backpack are amounts,
  // not objects, so they do not count.
  int FishObjects() { return static_cast<int>(world.FindObjectsOfType<Fish>().size()); }

  // A constructor cannot use ASSERT_TRUE, so the result is kept and each test asserts it before
  // touching the station.
  bool loaded = false;
};

struct SpeshialChefTest : ::testing::Test {};

TEST_F(SpeshialChefTest, BelowItsLevelTheStationShowsTheLevelAndTakesNoFishThenOpensAtIt) {
  SpecialKitchen game({}, 2);
  ASSERT_TRUE(game.loaded);
  LevelLock& lock = game.Get<LevelLock>("Station/Lock");
  game.Backpack().Add("Swordfish", 2);
  game.Enter();
  EXPECT_TRUE(lock.isActive);
  game.Frames(30);
  EXPECT_EQ(game.Backpack().GetItemAmount("Swordfish"), 2) << "the fish stay in the backpack";
  EXPECT_EQ(game.Pile().ItemCount(), 0);
  game.Exit();
  EXPECT_FALSE(lock.isActive);
  EXPECT_FALSE(game.Shown("Station/Empty")) << "closed, it shows no empty sign";

  game.Enter();  // the player stands in the zone as the level rises
  // The assignment itself opens the station: no frame runs between it and the two checks below.
  CurrentLevel::Value = 3;
  EXPECT_TRUE(game.Shown("Station/Empty")) << "open at once";
  EXPECT_FALSE(lock.isActive) << "the level sign goes as the station opens";
  // The entry made while the station was closed laid no fish, so the player enters again. Of the
  // two fish one moves within the call, which leaves one on the pile and one in the backpack.
  game.Enter();
  EXPECT_EQ(game.Pile().ItemCount(), 1) << "the first fish goes at once";
  EXPECT_EQ(game.Backpack().GetItemAmount("Swordfish"), 1);
  // The station opened at 3. Were it to open again at 4, the empty sign would come back although a
  // fish is there.
  CurrentLevel::Value = 4;  // a later level opens nothing twice
  game.Frames(1);
  EXPECT_FALSE(game.Shown("Station/Empty")) << "cooking: a fish is on the pile";
}

TEST_F(SpeshialChefTest, OneFishMakesTwoDishesTheSecondCookedOnlyAfterTheFirstsGoForNext) {
  SpecialKitchen game;
  ASSERT_TRUE(game.loaded);
  std::vector<std::string> events;
  std::vector<double> served;
  ChefEventsManager& relay = *game.Cook().chefEventManager;
  relay.FoodReadyEvent.Add([&] { events.push_back("food ready"); });
  relay.ServeFoodEvent.Add([&] {
    events.push_back("serve");
    served.push_back(Time::timeAsDouble());
  });
  relay.ServingDoneEvent.Add([&] { events.push_back("serving done"); });
  relay.GoForNext.Add([&] { events.push_back("go for next"); });
  game.Backpack().Add("Swordfish", 1);
  game.Enter();
  // No frame has run since the entry, so this is the moment the fish reached the pile.
  const double delivered = Time::timeAsDouble();
  game.Frames(30);
  EXPECT_EQ(game.FishObjects(), 1) << "the fish waits a second before it goes onto the board";
  // 30 and 35 frames make 65, about 1.08 s at 60 frames a second, just past the one-second pause.
  // The fish object is then gone and the board's own graphic stands in for it.
  game.Frames(35);
  EXPECT_EQ(game.FishObjects(), 0);
  EXPECT_TRUE(game.Shown("Station/BoardFish"));
  EXPECT_FALSE(game.Shown("Station/Empty"));

  // The plates stay 20 m to either side and are filled there: this station does not wait for a
  // plate to come by. The loop gives up after 600 frames, ten seconds.
  for (int i = 0; i < 600 && game.Filled() < 2; ++i) game.Frames(1);
  ASSERT_EQ(game.Filled(), 2) << "two plates from one fish";
  ASSERT_EQ(served.size(), 2u);
  EXPECT_GE(served[0] - delivered, 1 + 1) << "the pause, then a dish's cooking";
  EXPECT_GE(served[1] - served[0], 1) << "the second dish is cooked after the first is served";
  // The second plate can be filled before its serve clip has sent its last events, so the clip
  // gets another second to finish.
  game.Frames(60);
  EXPECT_EQ(events,
            (std::vector<std::string>{"food ready", "serve", "serving done", "go for next",
                                      "food ready", "serve", "serving done", "go for next"}))
      << "the second dish starts only after the first's go-for-next";
  for (int i = 1; i <= 2; ++i) {
    StackData* dish = game.Get<Plate>("Rail/Plate" + std::to_string(i)).stackPivot->GetStackItem(0);
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ(dish->GetComponent<Foods>()->foodName, "Swordfish Steak");
  }
  EXPECT_FALSE(game.Cook().isCooking);
  EXPECT_FALSE(game.Shown("Station/BoardFish"));
  EXPECT_TRUE(game.Shown("Station/Empty")) << "back to open and empty";
}

TEST_F(SpeshialChefTest, WithoutAGoForNextTheNextDishNeverStarts) {
  SpecialKitchen game;
  ASSERT_TRUE(game.loaded);
  game.Cook().chefAnim = nullptr;  // no clip plays, so no event comes
  game.Backpack().Add("Swordfish", 1);
  game.Enter();
  // Six seconds: one of pause and one of cooking leave four in which a second dish would have
  // reserved the other plate, had it started.
  game.Frames(60 * 6);
  EXPECT_EQ(game.Filled(), 0);
  EXPECT_EQ(game.Rail().emptyPlates.size(), 1u) << "one plate reserved, for the first dish";
  // Called by hand in place of the clip's event. It lets the second dish begin, though with no
  // animator neither dish is ever served: both plates end up reserved and none filled.
  game.Cook().DoNext();  // the event comes at last
  game.Frames(60 * 2);
  EXPECT_TRUE(game.Rail().emptyPlates.empty()) << "the second dish reserved the other plate";
}

// Mended: deliveries that overlap each counted the fish and the room as they were when they
// began, so together they laid fish the backpack no longer held, past the pile's room.
TEST_F(SpeshialChefTest, OverlappingDeliveriesTakeOnlyTheFishTheBackpackHoldsIntoThePilesRoom) {
  // onPile is the number of fish laid in all, including the one that later goes onto the board;
  // left is what stays in the backpack. With 6 held and room for 3, 3 are laid and 3 are left.
  struct Case {
    const char* name;
    int held, room;
    int onPile, left;
  };
  for (const Case& c :
       {Case{"fewer fish than room", 3, 6, 3, 0}, Case{"less room than fish", 6, 3, 3, 3}}) {
    SCOPED_TRACE(c.name);
    SpecialKitchen game({}, 3, c.room);
    ASSERT_TRUE(game.loaded);
    game.Cook().chefAnim = nullptr;  // nothing is cooked: the pile keeps what it gets
    game.Backpack().Add("Swordfish", c.held);
    game.Enter();
    game.Frames(5);
    game.Enter();  // walking in again starts a second delivery beside the first
    // Two seconds, enough for the deliveries to end and for the pause before the board to pass.
    game.Frames(120);
    ASSERT_TRUE(game.Cook().isCooking) << "one fish went onto the board";
    // The one added is the fish on the board: 2 on the pile and 1 there make the 3 laid in either
    // case.
    EXPECT_EQ(game.Pile().ItemCount() + 1, c.onPile);
    EXPECT_EQ(game.FishObjects(), game.Pile().ItemCount()) << "no fish made from nothing";
    EXPECT_EQ(game.Backpack().GetItemAmount("Swordfish"), c.left);
  }
}

TEST_F(SpeshialChefTest, ARestartFindsThePileEmptyWhateverWasDelivered) {
  // Declared outside the inner block so that it outlives the first game and is handed, with
  // whatever was saved, to the second.
  std::unique_ptr<PrefsStore> saved = PrefsStore::InMemory();
  {
    SpecialKitchen game({.store = saved.get()});
    ASSERT_TRUE(game.loaded);
    game.Cook().chefAnim = nullptr;
    game.Backpack().Add("Swordfish", 3);
    game.Enter();
    // Past the one-second pause, so of three fish one has left the pile for the board.
    game.Frames(70);
    ASSERT_EQ(game.Pile().ItemCount(), 2) << "one on the board, two waiting";
  }
  SpecialKitchen game({.store = saved.get()});
  ASSERT_TRUE(game.loaded);
  EXPECT_EQ(game.Pile().ItemCount(), 0);
  EXPECT_EQ(game.FishObjects(), 0);
  // The key is formed as for an ordinary station, "ChefStation" and the fish's name, under which
  // that kind keeps its count.
  EXPECT_FALSE(saved->HasKey("ChefStationSwordfish")) << "nothing of the station is stored";
  EXPECT_TRUE(game.Shown("Station/Empty"));
}

}  // namespace
