// The automatic collector of the shipped content (level1/FishCollector) over a pond: it catches
// one fish at a time into its crate until the crate is full, hands the whole crate to the player
// who walks in, sells its two stored upgrades, and its pad waits for the collector's level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/UIText.h"
#include "game/catching/AutoFishCollector.h"
#include "game/catching/AutoFishCollectorStationManager.h"
#include "game/catching/AutoFishCollectorUI.h"
#include "game/catching/AutoFishCollectorUnlocker.h"
#include "game/catching/AutoFishCollectorUpgrades.h"
#include "game/core/CurrentLevel.h"
#include "game/core/MoneyRecource.h"
#include "game/inventory/Inventory.h"
#include "game/player/PlayerData.h"
#include "tests/support/TestGame.h"

using namespace engine;

namespace {

// The spot where CollectorScene places the player, so a test begins with nobody in the collector
// or on its pad.
constexpr vec3 kAway{6, 0, -8};
constexpr vec3 kInCollector{0, 0.3f, -1.2f};  // on its deck, in its trigger
constexpr vec3 kOnPad{0, 0, -4.4f};
constexpr const char* kCollector = "Collector/Unlocked";

// The collector at the origin, its catch area over a pond ahead; `upgrades`: more fields of its
// AutoFishCollectorUpgrades (JSON members, each with a leading comma; a catch takes a second
// unless they give a startTime).
std::string CollectorScene(const std::string& upgrades = "") {
  // A plain text search decides whether the default is added, so startTime stands only once among
  // the fields when a test gives its own.
  const std::string time = upgrades.find("startTime") == upgrades.npos ? R"(, "startTime": 1)" : "";
  // The objects are appended to kManagers after a comma, so the result is a bare list of JSON
  // objects without enclosing brackets.
  return std::string(testing_support::kManagers) + R"(,
    {"name": "Floor", "layer": 6, "position": [0, -1, -3], "scale": [30, 2, 8],
     "components": [{"type": "BoxCollider"}]},
    {"name": "Pond", "tag": "Water", "layer": 4, "position": [0, -1, 4], "scale": [10, 2, 6],
     "components": [{"type": "BoxCollider"}]},
    {"template": "Player", "name": "Player", "position": [6, 0, -8]},
    {"template": "level1/FishCollector", "name": "Collector", "overrides": [
      {"component": "AutoFishCollectorStationManager", "fields": {"shopName": "Test"}},
      {"object": "Locked/Pad", "component": "AutoFishCollectorUnlocker", "fields": {
        "unlockerName": "Test", "maxUnlockPrise": 100, "requiredLevel": 3}},
      {"object": "Unlocked", "component": "AutoFishCollector", "fields": {
        "spawningFish": ["Fish_Sardine"]}},
      {"object": "Unlocked", "component": "AutoFishCollectorUpgrades", "fields": {
        "startCapacity": 3, "capacityUpgradeCosts": [10, 20, 30],
        "timeUpgradeCosts": [10, 20, 30])" +
         time + upgrades + R"(}}]})";
}

// Kept apart from the fixture so that a test can also make a game of its own for each case. At a
// step of 0.02 s, 50 frames make a second, which is how the frame limits below are to be read.
struct CollectorGame : testing_support::TestGame {
  CollectorGame() : TestGame({.step = 0.02f}) {}

  // The scene with the collector bought (or not) at `level`.
  bool Start(bool bought = true, int level = 5, const std::string& upgrades = "") {
    // The level and the purchase go into the store before the scene loads, because Reload works
    // from whatever the store holds by then.
    store->SetInt("Level Resource", level);
    // The key starts with the shopName given in CollectorScene; the stored upgrades add their own
    // endings to this same key.
    if (bought) store->SetInt("TestShopPrefsKey", 1);
    return Reload(upgrades);
  }
  // Loads the scene on the store as it is; a bought collector wakes when the station shows it,
  // in the first frame, and starts in the second.
  bool Reload(const std::string& upgrades = "") {
    if (!LoadObjects(CollectorScene(upgrades))) return false;
    Frames(2);
    return true;
  }

  // These look the object up by its path at each call, so they can be used again after Reload,
  // where a reference kept from before should not be.
  AutoFishCollector& Collector() { return Get<AutoFishCollector>(kCollector); }
  AutoFishCollectorUpgrades& Upgrades() { return Get<AutoFishCollectorUpgrades>(kCollector); }
  AutoFishCollectorUI& Menu() { return Get<AutoFishCollectorUI>("Collector/Unlocked/Menu"); }
  StackPivot& Crate() { return Get<StackPivot>("Collector/Unlocked/Crate/Pile"); }
  AutoFishCollectorUnlocker& Pad() {
    return Get<AutoFishCollectorUnlocker>("Collector/Locked/Pad");
  }
  Inventory& Backpack() { return Get<Inventory>("Player"); }
  bool Shown(const char* path) { return Find(path).activeInHierarchy(); }
  const std::string& Text(const char* path) { return Get<UIText>(path).text; }
  // Needs a loaded scene with its player. The move only sets the position; the tests run frames
  // afterwards so that the collector or the pad can notice it.
  void PutPlayer(vec3 where) {
    PlayerData::instance->playerTransform->transform().SetPosition(where);
  }
  // Frames until the crate holds `count` fish, at most `limit`.
  bool UntilCrateHolds(int count, int limit = 1000) {
    // Waits for exactly `count`, looking before each frame, so a crate that already holds it costs
    // no time. The default limit of 1000 frames is 20 seconds.
    for (int i = 0; i < limit && Crate().ItemCount() != count; ++i) Frames(1);
    return Crate().ItemCount() == count;
  }
};

struct AutoFishCollectorTest : ::testing::Test, CollectorGame {};

TEST_F(AutoFishCollectorTest, CatchesOneDisplayFishAtATimeIntoTheCrateAndPausesWhileItIsFull) {
  ASSERT_TRUE(Start());
  // Held as a Ref, not a plain reference, because the test asks it again after the fish has been
  // caught and removed.
  const Ref<Fish> swimming = Collector().aliveFish;
  ASSERT_TRUE(swimming);
  EXPECT_FALSE(swimming->CanCatched()) << "the player cannot catch the collector's fish";
  const vec3 at = swimming->transform().Position();
  // The fish may appear anywhere in the catch area, so x and z are checked against its half sizes
  // around the centre (0, 3.6).
  EXPECT_NEAR(at.x, 0, 2.f);
  EXPECT_NEAR(at.z, 3.6f, 1.2f);
  EXPECT_FLOAT_EQ(at.y, -0.2f) << "twice the area's height";
  EXPECT_TRUE(Shown("Collector/Unlocked/Progress"));

  // With the two frames of Start this is still less than the one second a catch takes; the next
  // 0.2 s carries it past.
  Seconds(0.9f);
  EXPECT_EQ(Collector().collectedCount, 0);
  Seconds(0.2f);  // a second of catching and a frame
  EXPECT_EQ(Collector().collectedCount, 1);
  // The two counts move at different moments: collectedCount rises when the catching time is over,
  // the crate's count only when the fish lands in it.
  EXPECT_EQ(Crate().ItemCount(), 0) << "the fish lands when the catch clip says so";
  ASSERT_TRUE(UntilCrateHolds(1, 40));
  EXPECT_TRUE(Collector().aliveFish) << "a new fish swims in";
  Frames(1);
  EXPECT_FALSE(swimming) << "the caught one is gone";

  ASSERT_TRUE(UntilCrateHolds(3, 300));
  // Long enough for about three more catches of a second each, had catching gone on.
  Seconds(3);
  EXPECT_EQ(Crate().ItemCount(), 3) << "a full crate pauses catching";
  EXPECT_EQ(Collector().collectedCount, 3);
  EXPECT_FALSE(Shown("Collector/Unlocked/Progress"));
}

TEST_F(AutoFishCollectorTest,
       APlayerWithAFullBackpackStillReceivesTheWholeCrateAndCatchingResumes) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(UntilCrateHolds(3));
  // Filled with another kind of fish, so the count of Sardine starts at none and shows just what
  // the crate hands over.
  Backpack().Add("Tuna", Backpack().CurrentCapacity());
  ASSERT_FALSE(Backpack().HasSpace());

  PutPlayer(kInCollector);
  Frames(2);
  EXPECT_EQ(Backpack().GetItemAmount("Sardine"), 1) << "the first fish at once";
  // The fish come about 0.35 s apart, at 0, 0.35 and 0.7 s. The checks fall between: near 0.3 s
  // there is one, near 0.4 s two and near 0.8 s three.
  Seconds(0.3f);
  EXPECT_EQ(Backpack().GetItemAmount("Sardine"), 1);
  Seconds(0.1f);
  EXPECT_EQ(Backpack().GetItemAmount("Sardine"), 2) << "the next 0.35 s later";
  Seconds(0.4f);
  EXPECT_EQ(Backpack().GetItemAmount("Sardine"), 3);
  EXPECT_EQ(Crate().ItemCount(), 0);
  // The collector's own count has to go down with the crate's, or it would still take the crate
  // for full.
  EXPECT_EQ(Collector().collectedCount, 0);
  EXPECT_TRUE(Shown("Collector/Unlocked/Progress")) << "catching again";
  ASSERT_TRUE(UntilCrateHolds(1, 100));
}

TEST_F(AutoFishCollectorTest, TheMaxedSignPopsUpOnceWhenTheCrateFillsAndDownOnceWhenItHasRoom) {
  ASSERT_TRUE(Start());
  AnimationPlayer& sign = Get<AnimationPlayer>("Collector/Unlocked/Maxed");
  ASSERT_TRUE(UntilCrateHolds(2));
  EXPECT_FALSE(Menu().isMaxed);
  ASSERT_TRUE(UntilCrateHolds(3));
  EXPECT_TRUE(Menu().isMaxed);
  EXPECT_TRUE(sign.IsPlaying("MaxedPopUp"));
  // Lets the pop-up clip run out first, so that a sign playing after the event below could only be
  // a second pop-up.
  Seconds(0.5f);
  Crate().ItemAddedEvent.Raise();  // the crate tells of a change while still full
  EXPECT_FALSE(sign.isPlaying()) << "no second pop-up";
  EXPECT_TRUE(Shown("Collector/Unlocked/Maxed/Max"));

  PutPlayer(kInCollector);
  Frames(2);  // the first fish leaves the crate
  EXPECT_FALSE(Menu().isMaxed);
  EXPECT_TRUE(sign.IsPlaying("MaxPopDown"));
  Seconds(0.3f);
  EXPECT_FALSE(sign.isPlaying()) << "no second pop-down as the next fish leaves";
  Seconds(0.3f);
  EXPECT_FALSE(sign.isPlaying());
  EXPECT_FALSE(Shown("Collector/Unlocked/Maxed/Max"));
}

// Each purchase pays the price at the index of the stored sum, the last price for ever after.
TEST_F(AutoFishCollectorTest, CapacityPricesAreIndexedByThePlacesAddedSoFar) {
  struct Case {
    int perUpgrade;
    std::vector<int> paid;
    int capacity;
  };
  // With 1 place per upgrade the sums before each purchase are 0, 1, 2, 3, 4: prices 10, 20, 30,
  // 30, 30 and a capacity of 3 + 5 = 8. With 2 places they are 0, 2, 4: the price 20 is skipped,
  // and the capacity is 3 + 6 = 9.
  for (const Case& c : {Case{1, {10, 20, 30, 30, 30}, 8}, Case{2, {10, 30, 30}, 9}}) {
    SCOPED_TRACE(c.perUpgrade);
    // A game for each case, with its own store: places left over from the case before would shift
    // the first price.
    CollectorGame game;
    ASSERT_TRUE(game.Start(true, 5, R"(, "capacityPerUpgrade": )" + std::to_string(c.perUpgrade)));
    std::vector<int> paid;
    for (size_t i = 0; i < c.paid.size(); ++i) {
      // Set back to 100 before each purchase, which covers the dearest price, so what is missing
      // afterwards is the price paid.
      MoneyRecource::Value = 100;
      game.Upgrades().UpgradeCapacity();
      paid.push_back(100 - MoneyRecource::Value);
    }
    EXPECT_EQ(paid, c.paid);
    // The store holds the places added, not the number of purchases: 5 for the first case, 6 for
    // the second.
    EXPECT_EQ(game.store->GetInt("TestShopPrefsKeyCapacityUpgradePrefsKey", 0),
              c.perUpgrade * static_cast<int>(c.paid.size()));
    EXPECT_EQ(game.Crate().StackCount(), c.capacity);
  }
}

TEST_F(AutoFishCollectorTest, TheCatchTimeNeverFallsBelowASecondAndTheMenuShowsIt) {
  ASSERT_TRUE(Start(true, 5, R"(, "startTime": 5, "timePerUpgrade": 2)"));
  // Enough for the first upgrade at 10; the 5 left over must stay untouched by the second try.
  MoneyRecource::Value = 15;
  Upgrades().UpgradeTime();
  Upgrades().UpgradeTime();
  EXPECT_EQ(MoneyRecource::Value, 5) << "the second costs 20: not enough money, nothing bought";
  MoneyRecource::Value = 100;
  Upgrades().UpgradeTime();
  Upgrades().UpgradeTime();
  Menu().TimeUpgradeClicked();  // as the button calls it, after the upgrade
  // Three upgrades went through at 2 seconds each, and the refused one added nothing. The stored
  // sum itself is not limited; the limit applies to the time worked out from it.
  EXPECT_EQ(store->GetInt("TestShopPrefsKeySpeedUpgradePrefsKey", 0), 6);
  EXPECT_EQ(Upgrades().currentTime(), 1) << "5 - 6 is below 2";
  EXPECT_FLOAT_EQ(Collector().catchDuration, 1);
  // The value now and the value after the next upgrade; they are equal here because the time is
  // already at its floor.
  EXPECT_EQ(Text("Collector/Unlocked/Menu/Panel/Speed/Value"), "1     1");
  EXPECT_EQ(Text("Collector/Unlocked/Menu/Panel/Speed/Buy/Cost"), "30");

  MoneyRecource::Value = 100;
  Upgrades().UpgradeCapacity();
  Menu().CapatcityUpgradeClicked();
  // One place on top of the starting 3, then what the next purchase would give. With a stored sum
  // of 1 the next price is the second, 20.
  EXPECT_EQ(Text("Collector/Unlocked/Menu/Panel/Capacity/Value"), "4     5");
  EXPECT_EQ(Text("Collector/Unlocked/Menu/Panel/Capacity/Buy/Cost"), "20");
}

TEST_F(AutoFishCollectorTest, ARestartKeepsTheUpgradesAndStartsWithAnEmptyCrate) {
  ASSERT_TRUE(Start());
  MoneyRecource::Value = 100;
  Upgrades().UpgradeCapacity();
  // Fish are in the crate before the restart, so finding it empty afterwards shows that they are
  // not stored, unlike the upgrade.
  ASSERT_TRUE(UntilCrateHolds(2));

  ASSERT_TRUE(Reload());  // the same store: a restart
  EXPECT_EQ(Crate().ItemCount(), 0);
  EXPECT_EQ(Collector().collectedCount, 0);
  EXPECT_EQ(Crate().StackCount(), 4);
  EXPECT_EQ(Text("Collector/Unlocked/Menu/Panel/Capacity/Value"), "4     5");
}

TEST_F(AutoFishCollectorTest, TheMenuPopsUpForAPlayerWhileTheCrateHasRoomAndAlwaysDownOnLeaving) {
  ASSERT_TRUE(Start());
  AnimationPlayer& menu = Get<AnimationPlayer>("Collector/Unlocked/Menu");
  // The crate is still empty this early, so it has room and there is nothing to hand over on
  // entering.
  PutPlayer(kInCollector);
  Frames(2);
  EXPECT_TRUE(menu.IsPlaying("UpgradeMenuPopUp"));
  EXPECT_TRUE(Menu().isMenuActive);
  ASSERT_TRUE(UntilCrateHolds(3));  // filled while the player stands there
  PutPlayer(kAway);
  Frames(2);
  EXPECT_TRUE(menu.IsPlaying("UpgradeMenuPopDown")) << "a full crate does not keep it open";
  // Time for the pop-down to end; the panel is hidden only after it.
  Seconds(0.5f);
  EXPECT_FALSE(Shown("Collector/Unlocked/Menu/Panel"));

  PutPlayer(kInCollector);  // the crate is full as the player comes: no menu
  Frames(2);
  EXPECT_FALSE(menu.IsPlaying("UpgradeMenuPopUp"));
  PutPlayer(kAway);
  Frames(2);
  EXPECT_FALSE(menu.isPlaying()) << "nothing to pop down";
}

TEST_F(AutoFishCollectorTest, BelowItsLevelThePadShowsTheLevelAndTakesNoMoney) {
  ASSERT_TRUE(Start(false, 2));
  // Five times the price, so the level alone can be what stops the purchase.
  MoneyRecource::Value = 500;
  EXPECT_EQ(Text("Collector/Locked/Pad/Notice/Sign/Level"), "3");
  EXPECT_FALSE(Shown("Collector/Locked/Pad/Content/Board/ForSale"));
  PutPlayer(kOnPad);
  Seconds(1);
  EXPECT_TRUE(Pad().isLockActive);
  EXPECT_TRUE(Shown("Collector/Locked/Pad/Notice/Sign"));
  EXPECT_EQ(MoneyRecource::Value, 500);
  EXPECT_EQ(Pad().unlockPrise(), 100);
  PutPlayer(kAway);
  Seconds(0.5f);
  EXPECT_FALSE(Pad().isLockActive);
  EXPECT_FALSE(Shown("Collector/Locked/Pad/Notice/Sign"));

  // The pad has to answer the change of level at once: the next check runs without a frame in
  // between.
  CurrentLevel::Value = 3;
  EXPECT_TRUE(Shown("Collector/Locked/Pad/Content/Board/ForSale"));
  PutPlayer(kOnPad);
  Seconds(2);
  EXPECT_FALSE(Pad().isLockActive) << "no notice once the level allows buying";
  // Waits for DropedItem to come down to 0 before looking at the result, for at most 60 frames, or
  // 1.2 s.
  for (int i = 0; i < 60 && Pad().DropedItem > 0; ++i) Frames(1);
  EXPECT_FALSE(Get<AutoFishCollectorStationManager>("Collector").isLocked());
  // The 500 from the start less the price of 100, taken once.
  EXPECT_EQ(MoneyRecource::Value, 400);
  EXPECT_EQ(CurrentLevel::Value, 3) << "a collector does not raise the level";
  EXPECT_TRUE(Shown(kCollector));
  EXPECT_FALSE(Shown("Collector/Locked"));
  EXPECT_NE(Collector().aliveFish.Get(), nullptr) << "it starts catching";
}

}  // namespace
