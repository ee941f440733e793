// Progression in the restaurant level: a scripted finger walks the player with money onto the
// second station's pay pad, which buys it; the level rises, the level-up panel pops up, the
// second pond's fish can be caught and the west gate opens. At the upgrade stand the player
// buys both upgrades. At level 4 the player buys the swordfish's special chef, who makes two
// dishes of each fish, and a restart keeps the station and the dishes on the rail.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/ui/UIText.h"
#include "game/catching/Fish.h"
#include "game/catching/FishSpawner.h"
#include "game/core/CurrentLevel.h"
#include "game/core/GameUIPanelsManager.h"
#include "game/core/MoneyRecource.h"
#include "game/inventory/Foods.h"
#include "game/inventory/Inventory.h"
#include "game/kitchen/RailManager.h"
#include "game/kitchen/SpeshialChef.h"
#include "game/progression/ChefStationManager.h"
#include "game/progression/LevelUpPanelManager.h"
#include "game/progression/StationUnlocker.h"
#include "game/progression/UpgradePanelUIManager.h"
#include "game/ui/LevelUpPanel.h"
#include "game/ui/UpgradePanel.h"
#include "tests/game/player/PlayerWorld.h"

using namespace engine;
using player_test::PlayerWorld;

namespace {

// Fixture that owns a loaded level and steers the finger itself, one frame at a time. Started is
// static so that the plain TEST at the end of the file, which builds its own worlds, can use it
// too.
struct ProgressionSceneTest : ::testing::Test {
  // Gets past the start panel and returns the same world with the finger pressed at rest. That
  // hold matters: AimAt scripts only moves and never a press, so a walk needs the finger to be
  // down already.
  static PlayerWorld& Started(PlayerWorld& game) {
    game.Frames(10);
    game.Script("1 down 360 400\n3 up");  // the start panel holds the player until a tap
    game.Frames(20);
    game.HoldDrag(0, 0);
    game.Frames(2);
    return game;
  }
  // Walks the player through `points` with the finger held, steering each frame; false when a
  // point is not reached within `limit` frames.
  bool WalkThrough(std::initializer_list<vec3> points, int limit = 600) {
    // Each point gets its own frame budget, so three points may take up to 1800 frames at the
    // default limit. Coming within half a unit counts as arrival.
    for (vec3 point : points) {
      int frames = 0;
      for (; frames < limit && Distance(point) > 0.5f; ++frames) {
        AimAt(point);
        game.Frames(1);
      }
      // ADD_FAILURE records where the player got stuck without ending the test; the false result
      // lets the caller's ASSERT_TRUE stop it. The finger stays down on this path.
      if (frames == limit) {
        ADD_FAILURE() << "not reached: (" << point.x << ", " << point.z << "), at "
                      << game.Root().Position().x << ", " << game.Root().Position().z;
        return false;
      }
    }
    // The finger lifts only after the last point, so the player walks on through the points
    // between and comes to rest at the final one.
    game.Lift();
    return true;
  }
  // Measured on the ground plane; a difference in height between the player and the point is
  // ignored.
  float Distance(vec3 point) {
    vec3 way = point - game.Root().Position();
    return glm::length(vec2(way.x, way.z));
  }
  // World x maps to screen x and world z to screen y with the same sign: from the origin towards
  // (0, 0, -7.5) the finger goes 200 pixels to the smaller y. The target must not coincide with
  // the player, as a zero vector cannot be normalized; WalkThrough keeps to this by stopping at
  // 0.5.
  void AimAt(vec3 target) {
    vec3 way = target - game.Root().Position();
    vec2 flat = glm::normalize(vec2(way.x, way.z));
    // From 0.7 units away and beyond the power is the full 1, a 200 pixel drag; at 0.6 it is 0.9,
    // or 180 pixels.
    const float power = std::min(1.f, Distance(target) + 0.3f);  // slows down on arrival
    const int x = Screen::width() / 2, y = Screen::height() / 2;
    game.Script("1 move " + std::to_string(x + static_cast<int>(flat.x * 200 * power)) + " " +
                std::to_string(y + static_cast<int>(flat.y * 200 * power)));
  }
  FishSpawner& Pond(const std::string& name) {
    return *game.Find("Ponds/" + name + "/Spawner").GetComponent<FishSpawner>();
  }

  // Googletest builds a new fixture for each TEST_F, so the level is loaded afresh each time.
  PlayerWorld game{"Level1"};
};

TEST_F(ProgressionSceneTest, EnoughMoneyBuysTheSecondStationAndItsLevelOpensTheSecondPond) {
  ASSERT_TRUE(game.loaded);
  Started(game);
  const int price =
      game.Get<ChefStationUnlocker>("Restaurant/Kitchen/Station2/Locked/Pad").maxUnlockPrise;
  // The extra 50 shows that exactly the price is taken, whatever the scene sets it to.
  MoneyRecource::Value = price + 50;
  // Counted before the purchase, because the new level is expected to double it: 6 fish before
  // would have to be 12 after.
  const size_t mackerel = Pond("Pond2").spawnedFishs.size();
  ASSERT_TRUE(WalkThrough({{0, 0, -7.5f}, {-4.5f, 0, -8.5f}, {-4.5f, 0, -10.2f}}));
  // Time for the pad to take the money and for the level-up that follows, before the results are
  // checked.
  game.Seconds(3);

  EXPECT_EQ(MoneyRecource::Value, 50) << "the price, " << price;
  auto& station = game.Get<ChefStationManager>("Restaurant/Kitchen/Station2/Shop");
  EXPECT_FALSE(station.isLocked());
  // The purchase must also reach the saved preferences, not just the running scene.
  EXPECT_EQ(Prefs::GetInt("Station2ShopPrefsKey", 0), 1);
  EXPECT_EQ(CurrentLevel::Value, 2);
  auto& levelUp = *game.Find("GameUI/LevelUpPanel").GetComponent<LevelUpPanel>();
  EXPECT_TRUE(levelUp.IsActive());
  const std::string body = "GameUI/LevelUpPanel/Content/Window/Body/";
  EXPECT_EQ(game.Get<UIText>(body + "Star/Number").text, "2");
  EXPECT_EQ(game.Get<UIText>(body + "Cards/NewFish/Name").text, "Mackerel");
  EXPECT_EQ(game.Get<UIText>(body + "Cards/NewDish/Spot/DishCard_Mackerel/Name").text,
            "Mackerel Nigiri");
  EXPECT_TRUE(game.Find("Restaurant/Kitchen/Station2/Unlocked").activeSelf()) << "the chef works";
  EXPECT_FALSE(game.Find("Restaurant/Kitchen/Station2/Locked").activeSelf());
  EXPECT_TRUE(game.Find("Doors/WestGate/Gate/Opener").activeSelf());
  // Station 3 is now offered but not bought: its closed preview is gone while its locked part
  // stays on.
  EXPECT_FALSE(game.Find("Restaurant/Kitchen/Station3/Preview/Closed").activeSelf())
      << "the third station shows its pad";
  EXPECT_TRUE(game.Find("Restaurant/Kitchen/Station3/Locked").activeSelf());

  FishSpawner& pond = Pond("Pond2");
  EXPECT_EQ(pond.spawnedFishs.size(), mackerel * 2) << "the other half of the pond";
  // The reference is tested before the call, so an empty entry fails the assertion instead of
  // being dereferenced.
  for (const auto& fish : pond.spawnedFishs)
    ASSERT_TRUE(fish && fish->CanCatched()) << "level 2's fish can be caught";

  // The panel has to be closed by hand here; the half second lets it go before the check that no
  // panel is active.
  game.Get<LevelUpPanelManager>("GameUI/LevelUpPanel/Content").ClosePanel();
  game.Seconds(0.5f);
  EXPECT_FALSE(GameUIPanelsManager::IsAnyPanelActive()) << "the player may move again";
  EXPECT_EQ(game.files.TakeLog(), std::vector<std::string>{})
      << "nothing in the level or its clips complains";
}

TEST_F(ProgressionSceneTest, AtTheUpgradeStandThePlayerBuysABiggerBackpackAndAFasterWalk) {
  ASSERT_TRUE(game.loaded);
  Started(game);
  MoneyRecource::Value = 1000;
  ASSERT_TRUE(WalkThrough({{0, 0, -7.5f}, {-10.5f, 0, -8.5f}, {-11, 0, -8.5f}}));
  game.Seconds(2);
  ASSERT_TRUE(UpgradePanel::Instance->IsActive());

  auto& shop = game.Get<UpgradePanelUIManager>("GameUI/UpgradePanel/Content");
  Inventory& backpack = *game.Root().gameObject().GetComponent<Inventory>();
  const int capacity = backpack.CurrentCapacity();
  // Both costs are read before buying, since they name the next upgrade and may differ once one is
  // bought.
  const int backpackCost = shop.nextBackpackUpgradeCost();
  const int speedCost = shop.nextSpeedUpgradeCost();
  shop.UpgradeCapacity();
  shop.UpgradeSpeed();
  EXPECT_EQ(MoneyRecource::Value, 1000 - backpackCost - speedCost);
  EXPECT_EQ(backpack.CurrentCapacity(), capacity + shop.capacityPerUpgrade);
  // Equality with a single step also means that the player had no extra speed before this
  // purchase.
  EXPECT_FLOAT_EQ(game.Player().ExtraMovementSpeed(), shop.speedPerUpgrade);
  EXPECT_EQ(shop.speedLevel(), 2);
}

// The dishes on the rail's plates, by name.
std::vector<std::string> Served(PlayerWorld& game) {
  std::vector<std::string> dishes;
  // Names come out in plate order, then in stack order within a plate; an empty plate adds
  // nothing.
  for (int i = 1; i <= 16; ++i) {
    Plate& plate = game.Get<Plate>("Restaurant/Rail/Plates/Plate" + std::to_string(i));
    for (const Ref<StackData>& dish : plate.stackPivot->stackedItems())
      dishes.push_back(dish->GetComponent<Foods>()->foodName);
  }
  return dishes;
}

TEST(SpecialStationSceneTest, TheBoughtSpecialChefMakesTwoDishesOfAFishAndARestartKeepsThem) {
  // Declared outside the inner block so that it outlives the first world and can be handed to the
  // second, which is how the restart is played.
  std::unique_ptr<PrefsStore> saved = PrefsStore::InMemory();
  // Level 4 with 3100 in money leaves 100 after the price of 3000, and the single swordfish is the
  // chef's only ingredient.
  saved->SetInt("Level Resource", 4);
  saved->SetInt("MoneyRecource", 3100);
  saved->SetString("PlayerBackpack", R"({"Swordfish":1})");
  const std::string station = "Restaurant/Kitchen/Station5/";
  {
    PlayerWorld game("Level1", saved.get());
    ASSERT_TRUE(game.loaded);
    ProgressionSceneTest::Started(game);
    ASSERT_TRUE(game.WalkTo(0, -7.5f) && game.WalkTo(4.5f, -8.5f) && game.WalkTo(4.5f, -10.2f));
    game.Lift();
    // Reaching level 5 is the sign that the purchase went through; the wait ends as soon as it
    // happens, or after 600 frames.
    ASSERT_TRUE(game.PlayUntil([] { return CurrentLevel::Value == 5; }, 60 * 10));
    game.Seconds(0.5f);
    EXPECT_EQ(MoneyRecource::Value, 100) << "the price, 3000";
    EXPECT_EQ(CurrentLevel::Value, 5);
    ASSERT_TRUE(game.Find(station + "Unlocked").activeSelf());
    // An open panel keeps the player from moving, so it must close before the walk below.
    game.Get<LevelUpPanelManager>("GameUI/LevelUpPanel/Content").ClosePanel();
    game.Seconds(2);

    // Off the zone and back onto it: the chef takes the fish and makes two steaks of it.
    game.HoldDrag(0, 0);
    game.Frames(2);
    ASSERT_TRUE(game.WalkTo(4.5f, -8) && game.WalkTo(4.5f, -10.2f));
    game.Lift();
    ASSERT_TRUE(game.PlayUntil(
        [&] { return game.Root().gameObject().GetComponent<Inventory>()->ItemsCount() == 0; }, 60))
        << "the swordfish goes to the special chef";
    ASSERT_TRUE(game.PlayUntil([&] { return Served(game).size() == 2; }, 60 * 15));
    EXPECT_EQ(Served(game), (std::vector<std::string>{"Swordfish Steak", "Swordfish Steak"}));
    EXPECT_TRUE(game.PlayUntil(
        [&] { return game.Find(station + "Unlocked/EmptySign").activeSelf(); }, 60 * 2))
        << "the chef waits for the next fish";
    std::vector<std::string> complaints = game.files.TakeLog();
    // The pool lines are dropped first, as the comparison with an empty list would fail on any of
    // them.
    std::erase_if(complaints, [](const std::string& line) {
      return line.find(" pool: ") != std::string::npos;  // the sound pools' count, each frame
    });
    EXPECT_EQ(complaints, std::vector<std::string>{})
        << "nothing in the stations or their clips complains";
  }
  // The first world was destroyed at the end of the block above, so whatever this one shows of the
  // purchase and the dishes came through the store.
  PlayerWorld game("Level1", saved.get());
  ASSERT_TRUE(game.loaded);
  game.Frames(2);
  EXPECT_TRUE(game.Find(station + "Unlocked").activeSelf()) << "still bought";
  const std::vector<std::string> served = Served(game);
  // Only the steaks are counted, so other dishes on the rail would not fail the check, but a lost
  // or doubled steak would.
  EXPECT_EQ(std::count(served.begin(), served.end(), "Swordfish Steak"), 2)
      << "the plates come back with their own dishes";
  // The dishes must come back in one place: any restored on the chef's own stack as well would
  // show up here.
  EXPECT_EQ(game.Get<SpeshialChef>(station + "Unlocked/Chef").stackPivot->ItemCount(), 0);
}

}  // namespace
