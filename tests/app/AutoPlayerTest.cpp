// The built-in player on the real island, headless: it plays the loop from a fresh save through
// the screen alone, buying stations and upgrades, to the last level; the same seed plays the
// same game, it copes when its way is blocked or nothing useful can be done, it buys a collector
// and empties crates, and it rides the flamingo for the sea's fish.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "app/autoplay/AutoPlayer.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/CurrentLevel.h"
#include "game/core/MoneyRecource.h"
#include "game/inventory/Inventory.h"
#include "game/kitchen/Chef.h"
#include "game/player/PlayerData.h"
#include "game/progression/Ledger.h"
#include "tests/support/FinishedTutorial.h"
#include "tests/support/TestGame.h"

using namespace engine;
using testing_support::TestGame;

namespace {

constexpr const char* kStation1Chef = "Restaurant/Kitchen/Station1/Unlocked/Chef";

struct Island : TestGame {
  // `save`: what the store holds before the island loads.
  explicit Island(uint64_t seed, const std::map<std::string, int>& save = {}) {
    Random::InitState(seed);
    for (const auto& [key, value] : save) store->SetInt(key, value);
    loaded = Load("Level1");
    AutoPlayer& made = world.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
    made.seed = seed;
    player = &made;
  }
  Inventory& Backpack() { return *Find("Player").GetComponent<Inventory>(); }
  // Frames until `done`, at most `seconds` of game time; true when it came.
  template <class F>
  bool PlayUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / step); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  bool loaded = false;
  AutoPlayer* player = nullptr;
};

TEST(AutoPlayerTest, PlaysFromAFreshSaveToLevel2AndTheSameSeedPlaysTheSameGame) {
  nlohmann::json ends[2];
  for (auto& end : ends) {
    Island game(1);
    ASSERT_TRUE(game.loaded);
    // Caught, delivered, cooked, eaten, paid at the till, collected from the pile, and spent on
    // the second station's pad (which raises the level) and at the upgrade stand; the economy's
    // ledger agrees with the state at every level.
    Ledger* kept = game.world.FindObjectOfType<Ledger>();
    ASSERT_NE(kept, nullptr) << "the island keeps no ledger";
    Ledger& ledger = *kept;
    int checked = 0;
    auto levelTwo = [&] {
      if (CurrentLevel::Value != checked) {
        checked = CurrentLevel::Value;
        const std::vector<std::string> found = ledger.Check();
        EXPECT_TRUE(found.empty()) << "at level " << checked << ": " << found.front();
      }
      return CurrentLevel::Value >= 2;
    };
    // It follows the tutorial to its end, as a new player would.
    for (const char* step : testing_support::kLevelTutorialSteps)
      ASSERT_TRUE(game.PlayUntil(
          [&] {
            levelTwo();
            return game.store->GetInt(step) == 1;
          },
          300))
          << step << " not finished; the player was at: " << game.player->Plan() << " at "
          << Time::time() << " s";
    ASSERT_TRUE(game.PlayUntil(levelTwo, 600))
        << "level " << int(CurrentLevel::Value)
        << " after 600 s; the player was at: " << game.player->Plan();
    EXPECT_GT(game.Backpack().ExtraCapacity() + PlayerData::instance->ExtraMovementSpeed(), 0)
        << "nothing bought at the upgrade stand";
    EXPECT_FALSE(game.player->Finished()) << "two stations are still to buy";
    EXPECT_EQ(game.player->goalsAbandoned(), 0);
    EXPECT_EQ(game.player->strays(), 0) << "a fish left its pond";
    EXPECT_EQ(game.player->ledgerDisagreements(), 0);
    EXPECT_GT(ledger.Counted("pads.out"), 0) << "the ledger counted the purchases";
    EXPECT_GT(ledger.Counted("plates.in"), 0);
    end = game.store->Dump();
    end["time"] = Time::time();
  }
  EXPECT_EQ(ends[0], ends[1]);
}

// The last step asks for a walk onto the money pile, which holds no bills: only the arrow says
// to go there.
TEST(AutoPlayerTest, GoesWhereTheTutorialsArrowLeads) {
  Island game(3, {{"TutorialCatchFish", 1},
                  {"TutorialDeliverFish", 1},
                  {"TutorialServeCustomers", 1},
                  {"TutorialCheckOut", 1}});
  ASSERT_TRUE(game.loaded);
  ASSERT_TRUE(game.PlayUntil([&] { return game.store->GetInt("TutorialCollectMoney") == 1; }, 30))
      << game.player->Plan();
  EXPECT_EQ(game.player->goalsAbandoned(), 0);
}

TEST(AutoPlayerTest, BuysTheLastStationAndFinishes) {
  // The tutorial done, every station but the last special chef's bought, money for that one.
  std::map<std::string, int> save{{"Station2ShopPrefsKey", 1}, {"Station3ShopPrefsKey", 1},
                                  {"Station4ShopPrefsKey", 1}, {"Station5ShopPrefsKey", 1},
                                  {"Level Resource", 5},       {"MoneyRecource", 6000}};
  for (const char* step : testing_support::kLevelTutorialSteps) save[step] = 1;
  Island game(3, save);
  ASSERT_TRUE(game.loaded);
  ASSERT_TRUE(game.PlayUntil([&] { return game.player->Finished(); }, 90)) << game.player->Plan();
  EXPECT_EQ(CurrentLevel::Value, 6);
  EXPECT_EQ(game.store->GetInt("Station6ShopPrefsKey", 0), 1);
}

TEST(AutoPlayerTest, FindsAnotherWayWhenAWallBlocksTheOneItPlanned) {
  Island game(1);
  ASSERT_TRUE(game.loaded);
  game.Backpack().Add("Sardine", 10);  // full: it heads for the kitchen's back door
  ASSERT_TRUE(game.PlayUntil([&] { return game.player->goal() == AutoPlayer::Goal::Deliver; }, 5))
      << game.player->Plan();  // its map is made, the start panel tapped away
  // A wall across the plaza between the player and the back door, which its map does not know.
  GameObject& wall = game.world.CreateObject("Wall");
  wall.SetLayer(7);
  wall.transform().SetPosition({0, 0.5f, -3.9f});
  wall.AddComponent<BoxCollider>().size = {6, 1, 0.4f};

  Chef& chef = game.Get<Chef>(kStation1Chef);
  ASSERT_TRUE(game.PlayUntil([&] { return chef.FoodCount() > 0; }, 40))
      << "the sardines never reached the station; the player: " << game.player->Plan();
  EXPECT_GE(game.player->recoveries(), 1) << "the wall was in its way";
  EXPECT_EQ(game.player->goalsAbandoned(), 0);
}

TEST(AutoPlayerTest, WaitsWithAFullBackpackThatNoOpenStationTakes) {
  Island game(1);
  ASSERT_TRUE(game.loaded);
  game.Backpack().Add("Mackerel", 10);  // the mackerel's station is not open
  ASSERT_TRUE(game.PlayUntil([&] { return game.player->IsIdle(); }, 5)) << game.player->Plan();
  const vec3 at = game.Find("Player").transform().Position();
  game.Seconds(20);
  EXPECT_TRUE(game.player->IsIdle()) << game.player->Plan();
  EXPECT_GT(game.player->idleSeconds(), 15);
  EXPECT_EQ(game.player->recoveries(), 0) << "it stands still rather than walk into walls";
  EXPECT_LT(glm::distance(at, game.Find("Player").transform().Position()), 0.5f);
}

TEST(AutoPlayerTest, BuysACollectorOnTheWayToTheNextStationAndEmptiesCratesOfAKindAStationCooks) {
  // A save at level 5, through the tutorial, with the sea collector and the stations up to the
  // tuna's bought, and money for the pond collector of snapper (2000) but not for the
  // swordfish's station (3000).
  std::map<std::string, int> save{{"Level Resource", 5},       {"SeaCollectorShopPrefsKey", 1},
                                  {"Station2ShopPrefsKey", 1}, {"Station3ShopPrefsKey", 1},
                                  {"Station4ShopPrefsKey", 1}, {"MoneyRecource", 2500}};
  for (const char* step : testing_support::kLevelTutorialSteps) save[step] = 1;
  Island game(3, save);
  ASSERT_TRUE(game.loaded);
  ASSERT_TRUE(
      game.PlayUntil([&] { return game.store->GetInt("PondCollectorShopPrefsKey") == 1; }, 60))
      << game.player->Plan();
  // The sea collector catches tuna and snapper: its crate of five is full within 30 s.
  bool emptying = false;
  auto caught = [&] {
    return game.Backpack().GetItemAmount("Tuna") + game.Backpack().GetItemAmount("Snapper");
  };
  ASSERT_TRUE(game.PlayUntil(
      [&] {
        emptying = emptying || game.player->goal() == AutoPlayer::Goal::EmptyCrate;
        return emptying && caught() > 0;
      },
      120))
      << game.player->Plan();
  EXPECT_EQ(game.player->goalsAbandoned(), 0);
  EXPECT_EQ(game.player->ledgerDisagreements(), 0);
}

TEST(AutoPlayerTest, RidesTheFlamingoForFishOnlyTheSeaHasAndGetsOffWithTheLedgerWhole) {
  // Level 5 with every station but the last bought: the swordfish's cook waits for a fish that
  // swims only at sea.
  std::map<std::string, int> save{{"Level Resource", 5},
                                  {"Station2ShopPrefsKey", 1},
                                  {"Station3ShopPrefsKey", 1},
                                  {"Station4ShopPrefsKey", 1},
                                  {"Station5ShopPrefsKey", 1}};
  for (const char* step : testing_support::kLevelTutorialSteps) save[step] = 1;
  Island game(3, save);
  ASSERT_TRUE(game.loaded);
  Ledger& ledger = *game.world.FindObjectOfType<Ledger>();
  ASSERT_TRUE(game.PlayUntil([&] { return game.player->rides() == 1; }, 90)) << game.player->Plan();
  // Back on foot at the landing, the ride's catch in the backpack, the ledger agreeing with it.
  ASSERT_TRUE(game.PlayUntil(
      [&] {
        return game.player->goal() != AutoPlayer::Goal::Dismount &&
               game.player->goal() != AutoPlayer::Goal::Catch &&
               game.player->goal() != AutoPlayer::Goal::None;
      },
      90))
      << game.player->Plan();
  EXPECT_GT(game.Backpack().GetItemAmount("Swordfish"), 0) << "caught at sea";
  const std::vector<std::string> found = ledger.Check();
  EXPECT_TRUE(found.empty()) << found.front();
  EXPECT_EQ(game.player->ledgerDisagreements(), 0);
  EXPECT_EQ(game.player->goalsAbandoned(), 0);
}

}  // namespace
