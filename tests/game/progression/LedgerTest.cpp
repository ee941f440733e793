// The ledger on the real island: it counts the flows of fish and money as they happen, and at
// the next start it finds what a save holds that the ledger never counted (fish made), or
// fish that left the backpack without reaching a station (fish lost).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/catching/AutoFishCollectorUpgrades.h"
#include "game/core/MoneyRecource.h"
#include "game/inventory/Inventory.h"
#include "game/progression/Ledger.h"
#include "tests/support/TestGame.h"

using namespace engine;
using testing_support::TestGame;

namespace {

struct Island : TestGame {
  Island() { loaded = Load("Level1") && (Frames(2), true); }
  Ledger& TheLedger() {
    Ledger* ledger = world.FindObjectOfType<Ledger>();
    if (!ledger) throw std::runtime_error("the island keeps no ledger");
    return *ledger;
  }
  Inventory& Backpack() { return *Find("Player").GetComponent<Inventory>(); }
  // What the ledger finds when the island is loaded again on the same store; `savedBackpack`:
  // the backpack's saved text, changed while the game is away.
  std::vector<std::string> Restarted(const char* savedBackpack = nullptr) {
    Frames(1);
    if (!LoadObjects("")) return {"not unloaded"};
    if (savedBackpack) store->SetString("PlayerBackpack", savedBackpack);
    if (!Load("Level1")) return {"not loaded"};
    Frames(2);
    return TheLedger().told();
  }
  bool loaded = false;
};

TEST(LedgerTest, CountsTheFlowsAndAgreesWithTheStateAcrossARestart) {
  Island game;
  ASSERT_TRUE(game.loaded);
  game.Backpack().Add("Sardine", 3);
  game.Frames(1);
  EXPECT_EQ(game.TheLedger().Counted("backpack.Sardine.in"), 3);
  EXPECT_EQ(Prefs::GetInt("Ledger.backpack.Sardine"), 3) << "the balance, in the same frame";
  EXPECT_TRUE(game.TheLedger().Check().empty());
  const std::vector<std::string> found = game.Restarted();
  EXPECT_TRUE(found.empty()) << found.front();
  EXPECT_TRUE(game.TheLedger().Check().empty());
  EXPECT_EQ(game.TheLedger().Counted("backpack.Sardine.in"), 3) << "nothing counted twice";
}

TEST(LedgerTest, FindsFishMadeOrLost) {
  struct Case {
    const char* what;
    int removed;                // sardines taken out of the backpack in play, by no station
    const char* savedBackpack;  // the save changed behind the game's back
    const char* found;          // the start of the line the ledger gives
  };
  const Case cases[] = {
      {"a save with more fish than were caught", 0, R"({"Sardine":7})",
       "backpack.Sardine: the state holds 7, the ledger carried 3"},
      {"fish out of the backpack that reached no station", 2, nullptr,
       "Sardine: 2 left the backpack, 0 reached a station"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Island game;
    ASSERT_TRUE(game.loaded);
    game.Backpack().Add("Sardine", 3);
    game.Frames(1);
    if (c.removed) game.Backpack().Remove("Sardine", c.removed);
    std::vector<std::string> found = game.Restarted(c.savedBackpack);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().rfind(c.found, 0), 0u) << found.front();
  }
}

// The flamingo ride's places in the backpack are lent, not bought: neither an upgrade nor money
// spent, and the fish caught into them count as any others.
TEST(LedgerTest, TheRidesLentPlacesAreNoPurchase) {
  Island game;
  ASSERT_TRUE(game.loaded);
  game.Backpack().SetTemporaryCapacity(4);
  const int full = game.Backpack().CurrentCapacity();
  game.Backpack().Add("Sardine", full);
  game.Frames(1);
  game.Backpack().SetTemporaryCapacity(0);
  game.Frames(1);
  const std::vector<std::string> found = game.TheLedger().Check();
  EXPECT_TRUE(found.empty()) << found.front();
  EXPECT_EQ(game.TheLedger().Counted("upgrade.backpack.in"), 0);
  EXPECT_EQ(game.TheLedger().Counted("money.out"), 0);
  EXPECT_EQ(game.TheLedger().Counted("backpack.Sardine.in"), full);
}

// Money spent at a collector's menu is an upgrade's price, as at the stand: the ledger agrees
// with the state after two purchases and a restart.
TEST(LedgerTest, ACollectorsUpgradesAreMoneySpentOnUpgrades) {
  Island game;
  ASSERT_TRUE(game.loaded);
  AutoFishCollectorUpgrades* collector =
      game.world.FindObjectOfType<AutoFishCollectorUpgrades>(true);
  ASSERT_TRUE(collector);
  MoneyRecource::Value = 10000;
  game.Frames(1);
  const int crate = collector->CapacityUpgradeCost();
  collector->UpgradeCapacity();
  game.Frames(1);
  const int time = collector->TimeUpgradeCost();
  collector->UpgradeTime();
  game.Frames(1);
  EXPECT_EQ(game.TheLedger().Counted("money.out"), crate + time);
  std::vector<std::string> found = game.TheLedger().Check();
  EXPECT_TRUE(found.empty()) << found.front();
  found = game.Restarted();
  EXPECT_TRUE(found.empty()) << found.front();
}

}  // namespace
