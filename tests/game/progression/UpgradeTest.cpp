// The upgrade stand and the upgrade panel on the shipped interface: the stand's timer, the
// prices that rise with the next level, the levels as they are worked out, the buy buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/MoneyRecource.h"
#include "game/inventory/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/progression/UpgradePanelUIManager.h"
#include "game/progression/UpgradeStand.h"
#include "game/ui/UpgradePanel.h"
#include "tests/support/TestGame.h"

using namespace engine;

namespace {

// Drives the upgrade stand and the upgrade panel through the objects of one loaded scene. The
// stand tests move the player on and off and let frames run, then read the stand's timer, its fill
// image and the count of openings. The panel tests set the manager's prices and steps themselves,
// call its buy methods directly and compare the money, the stored values and the texts shown.
// Times are counted in steps of 0.02 s.
constexpr float kStandStep = 0.02f;
constexpr vec3 kOnStand{0, 0, 0};
constexpr vec3 kOffTheStand{0, 0, 6};
const std::string kBody = "GameUI/UpgradePanel/Content/Window/Body/";

// The shipped Player (its backpack and walk are what the panel sells), the interface and the
// stand.
struct UpgradeTest : testing_support::GameTest {
  UpgradeTest() : GameTest({.step = kStandStep}) {
    // EXPECT, since gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(LoadObjects(std::string(testing_support::kManagers) + R"(,
      {"name": "Floor", "layer": 6, "position": [0, -1, 0], "scale": [60, 2, 60],
       "components": [{"type": "BoxCollider"}]},
      {"template": "Player", "name": "Player", "position": [0, 0, 6]},
      {"template": "GameUI"},
      {"template": "level1/UpgradeStand", "name": "Stand"})"));
    Frames(1);
    UpgradePanel::Instance->OpenedEvent.Add([this] { ++opened; });
  }
  UpgradePanelUIManager& Manager() {
    return Get<UpgradePanelUIManager>("GameUI/UpgradePanel/Content");
  }
  UpgradeStand& Stand() { return Get<UpgradeStand>("Stand"); }
  // Moves the player without walking; the stand reacts only in the frames run afterwards.
  void Put(vec3 where) { PlayerData::instance->playerTransform->transform().SetPosition(where); }
  std::string Text(const std::string& path) { return Get<UIText>(kBody + path).text; }
  const std::string& Button(const std::string& row) {
    return Get<UIImage>(kBody + row + "/Buy").sprite;
  }
  bool PanelOpen() { return UpgradePanel::Instance->IsActive(); }

  // Tells a second opening from a panel that merely stayed open.
  int opened = 0;
};

TEST_F(UpgradeTest, EachSpeedUpgradeCostsTheFactorTimesTheNextLevel) {
  UpgradePanel::ShowPanel();
  Manager().speedPerUpgrade = 0.5f;
  Manager().speedCostPerUpgrade = 50;
  // Set after the two fields: a money change refreshes the open panel, so the first cost read
  // below uses the new factor.
  MoneyRecource::Value = 1000;
  for (int cost : {50, 100, 150}) {
    const int money = MoneyRecource::Value;
    EXPECT_EQ(Text("Speed/Buy/Cost"), std::to_string(cost));
    Manager().UpgradeSpeed();
    EXPECT_EQ(money - MoneyRecource::Value, cost);
  }
  // Three purchases of 0.5 make 1.5, which is level 1.5 / 0.5 + 1 = 4 and a next cost of 50 * 4 =
  // 200.
  EXPECT_FLOAT_EQ(PlayerData::instance->ExtraMovementSpeed(), 1.5f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("ExtraSpeedPrefsKey", 0), 1.5f);
  EXPECT_EQ(Text("Speed/Level"), "LV : 4");
  EXPECT_EQ(Text("Speed/Buy/Cost"), "200");
}

TEST_F(UpgradeTest, TheSpeedLevelIsTheTruncatedQuotientPlusOne) {
  Manager().speedPerUpgrade = 0.5f;
  struct Case {
    float extra;
    int level;
  };
  // 0.49 / 0.5 is 0.98, cut to 0, so level 1; 1.2 / 0.5 is 2.4, cut to 2, so level 3. Rounding
  // would give level 2 for 0.49.
  for (Case c : {Case{0, 1}, Case{0.49f, 1}, Case{1.2f, 3}, Case{1.5f, 4}}) {
    Prefs::SetFloat("ExtraSpeedPrefsKey", c.extra);
    EXPECT_EQ(Manager().speedLevel(), c.level) << c.extra;
  }
}

// The level ignores capacityPerUpgrade: an extra capacity of 2 is level 3 and costs 100 * 3, and
// one purchase of 2 lifts it to level 5.
TEST_F(UpgradeTest, TheBackpackLevelIsItsExtraCapacityPlusOne) {
  Manager().backpackCostPerLevel = 100;
  Manager().capacityPerUpgrade = 2;
  Inventory& backpack = *PlayerData::instance->playerTransform->GetComponent<Inventory>();
  backpack.SetExtraCapacity(2);
  UpgradePanel::ShowPanel();
  EXPECT_EQ(Text("Backpack/Level"), "LV : 3");
  EXPECT_EQ(Text("Backpack/Buy/Cost"), "300");

  MoneyRecource::Value = 299;
  EXPECT_EQ(Button("Backpack"), "ButtonGrey") << "the money refreshes an open panel";
  Manager().UpgradeCapacity();
  EXPECT_EQ(MoneyRecource::Value, 299) << "not enough: nothing is bought";
  EXPECT_EQ(backpack.ExtraCapacity(), 2);
  // Exactly the price is enough, and the purchase leaves 0.
  MoneyRecource::Value = 300;
  EXPECT_EQ(Button("Backpack"), "ButtonGreen");
  Manager().UpgradeCapacity();
  EXPECT_EQ(MoneyRecource::Value, 0);
  EXPECT_EQ(backpack.ExtraCapacity(), 4);
  EXPECT_EQ(Prefs::GetInt("PlayerBackpackCapacity", 0), 4) << "stored with the money's frame";
  EXPECT_EQ(Text("Backpack/Level"), "LV : 5");
}

TEST_F(UpgradeTest, StandingOnTheStandForItsTimeOpensThePanelOncePerVisit) {
  const float wait = Stand().waitduration;
  Put(kOnStand);
  Seconds(wait * 0.9f);
  EXPECT_FALSE(PanelOpen());
  EXPECT_NEAR(Get<UIImage>("Stand/Floor/Board/Fill").fillAmount, 0.9f, 0.05f);
  // Eight steps are 0.16 s and must cover the last tenth of the wait, so this holds for a wait of
  // up to about 1.6 s.
  Frames(8);
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(Get<UIImage>("Stand/Floor/Board/Fill").fillAmount, 0);
  UpgradePanel::HidePanel();
  Seconds(2 * wait);
  EXPECT_EQ(opened, 1) << "not again while the player stays";

  Put(kOffTheStand);
  Frames(2);
  EXPECT_EQ(Stand().currnetDuration, 0) << "emptied at once";
  Put(kOnStand);
  Seconds(wait * 0.9f);
  EXPECT_EQ(opened, 1);
  Frames(8);
  EXPECT_EQ(opened, 2);
}

TEST_F(UpgradeTest, LeavingHalfWayAndComingBackNeedsOnlyWhatIsLeft) {
  const float wait = Stand().waitduration;
  Put(kOnStand);
  Seconds(wait / 2);
  Put(kOffTheStand);
  Seconds(0.2f);  // drains as fast as it filled
  EXPECT_NEAR(Stand().currnetDuration, wait / 2 - 0.2f, 0.05f);
  Put(kOnStand);
  // The timer now stands near wait - 0.1 s: half, less 0.2 drained, plus half and 0.1. Had nothing
  // drained, the panel would be open already; the next 0.2 s carry it past the wait.
  Seconds(wait / 2 + 0.1f);
  EXPECT_FALSE(PanelOpen());
  Seconds(0.2f);
  EXPECT_TRUE(PanelOpen());
}

TEST_F(UpgradeTest, OnlyThePlayerFillsTheStand) {
  // Replaces the constructor's scene with one that has no player; the customer, given no position,
  // stands where the stand is.
  ASSERT_TRUE(LoadObjects(std::string(testing_support::kManagers) + R"(,
    {"name": "Customer", "components": [{"type": "KinematicBody"},
      {"type": "SphereCollider", "fields": {"radius": 0.4}}]},
    {"template": "GameUI"},
    {"template": "level1/UpgradeStand", "name": "Stand"})"));
  Seconds(3);
  EXPECT_EQ(Stand().currnetDuration, 0);
  EXPECT_FALSE(UpgradePanel::Instance->IsActive());
}

}  // namespace
