// The tutorial in the restaurant level on a fresh save, played by a scripted finger that goes
// where the arrow points: it catches sardines, delivers them, serves the staged customers at the
// till, catches and delivers more until four customers queue, checks them out and walks over
// the money; with money from the developer's key it buys the second station on its pad, takes
// the backpack upgrade the hand points at, and catches and delivers the new fish. Every step is
// then stored as finished, and a second launch on that save shows nothing of the tutorial and
// holds nothing back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/Canvas.h"
#include "game/catching/FishSpawner.h"
#include "game/customers/CustomerSpawner.h"
#include "game/effects/ArrowRenderer.h"
#include "game/tutorials/Tut_CollectFish.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/player/PlayerWorld.h"
#include "tests/support/FinishedTutorial.h"

using namespace engine;
using player_test::PlayerWorld;
using testing_support::kLevelTutorialSteps;

namespace {

// The ways between the places of docs/LEVEL.md, as (x, z) points.
const std::vector<vec2> kPlazaToKitchen{{0, -4}, {0, -8}};
const std::vector<vec2> kKitchenToTill{
    {-7.5f, -10.8f}, {11.8f, -10.8f}, {12.1f, -12.5f}, {12.1f, -22}};
const std::vector<vec2> kTillToPond{{12.1f, -12.5f}, {11.8f, -10.8f}, {2, -8.5f},
                                    {0, -8},         {0, -4},         {-3, -1}};
const std::string kStation2 = "Restaurant/Kitchen/Station2";

struct TutorialSceneTest : ::testing::Test {
  std::unique_ptr<PrefsStore> save = PrefsStore::InMemory();

  static bool Done(PrefsStore& store, const char* step) { return store.GetInt(step, 0) == 1; }
  static bool ArrowShown(PlayerWorld& game) {
    auto& line = game.Get<LineRenderer>("TutorialArrow/Line");
    return line.gameObject().activeInHierarchy() && line.enabled();
  }
  static std::string Running() {
    TutorialBase* step = TutorialManager::Instance ? TutorialManager::Instance->Current() : nullptr;
    return step ? step->name() : "";
  }
  static bool WalkThrough(PlayerWorld& game, const std::vector<vec2>& points) {
    game.HoldDrag(0, 0);
    game.Frames(2);
    for (vec2 point : points)
      if (!game.WalkTo(point.x, point.y, 60 * 15)) {
        ADD_FAILURE() << "stuck at " << game.Root().Position().x << ", " << game.Root().Position().z
                      << " on the way to " << point.x << ", " << point.y;
        return false;
      }
    game.Lift();
    game.Frames(2);
    return true;
  }
  // Into a pond after its fish, until the backpack holds `count` of `kind`.
  static bool Catch(PlayerWorld& game, const char* pondName, const char* kind, int count) {
    Inventory& backpack = *game.Root().gameObject().GetComponent<Inventory>();
    FishSpawner& pond = game.Get<FishSpawner>(std::string("Ponds/") + pondName + "/Spawner");
    game.HoldDrag(0, 0);
    game.Frames(2);
    for (int tries = 0; tries < 200 && backpack.GetItemAmount(kind) < count; ++tries) {
      Catchable* fish = pond.GetCatchable();
      if (!fish) {
        game.Frames(30);
        continue;
      }
      const vec3 at = fish->transform().Position();
      game.WalkTo(at.x, at.z, 40);
    }
    game.Lift();
    game.Frames(2);
    return backpack.GetItemAmount(kind) >= count;
  }
  static bool CatchSardines(PlayerWorld& game, int count) {
    return Catch(game, "Pond1", "Sardine", count);
  }
  // Where a finger taps a widget: the middle of its picture as laid out now.
  static vec2 Middle(PlayerWorld& game, const std::string& path) {
    for (Canvas* canvas : Canvas::InDrawOrder()) canvas->Layout();
    return game.Get<UIImage>(path).rect().center();
  }
};

TEST_F(TutorialSceneTest, AFreshSaveIsGuidedThroughEveryStepAndNeverSeesTheTutorialAgain) {
  {
    PlayerWorld game("Level1", save.get());
    ASSERT_TRUE(game.loaded);
    game.Frames(10);
    game.Script("1 down 360 400\n3 up");  // the start panel
    ASSERT_TRUE(game.PlayUntil([&] { return ArrowShown(game); }, 60 * 3));
    EXPECT_EQ(Running(), "TutorialCatchFish");
    EXPECT_TRUE(game.Get<CustomerSpawner>("Restaurant/Customers/PayingCustomers").isSpawnerPaused);

    // The arrow points at a sardine of the first pond; the finger follows it.
    GameObject* first = game.Get<ArrowRenderer>("TutorialArrow").Target();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetComponent<Catchable>(), nullptr);
    ASSERT_TRUE(CatchSardines(game, 3));
    ASSERT_TRUE(game.PlayUntil([&] { return Done(*save, "TutorialCatchFish"); }, 60 * 3))
        << game.Get<Tut_CollectFish>("Tutorial/TutorialCatchFish").catchCount;

    ASSERT_TRUE(game.PlayUntil([&] { return Running() == "TutorialDeliverFish"; }, 60));
    game.Frames(1);  // the line follows in the arrow's next frame
    EXPECT_TRUE(ArrowShown(game));
    const vec3 zone =
        game.Find("Restaurant/Kitchen/Station1/Unlocked/DeliveryZone").transform().Position();
    std::vector<vec2> toZone = kPlazaToKitchen;
    toZone.push_back({zone.x, zone.z});
    ASSERT_TRUE(WalkThrough(game, toZone));
    ASSERT_TRUE(game.PlayUntil([&] { return Done(*save, "TutorialDeliverFish"); }, 60));

    // Two customers come for the three dishes; once they queue the arrow points at the till.
    ASSERT_TRUE(game.PlayUntil(
        [&] {
          return ArrowShown(game) && game.Get<ArrowRenderer>("TutorialArrow").Target() ==
                                         &game.Find("Restaurant/Cashier/PayZone");
        },
        60 * 120))
        << Running();
    ASSERT_TRUE(WalkThrough(game, kKitchenToTill));
    ASSERT_TRUE(game.PlayUntil([&] { return Done(*save, "TutorialServeCustomers"); }, 60 * 10));

    // Four paying customers must queue: more sardines for them, until the arrow calls.
    auto tillCalls = [&] { return Running() == "TutorialCheckOut" && ArrowShown(game); };
    for (int round = 0; round < 8 && !tillCalls(); ++round) {
      ASSERT_TRUE(WalkThrough(game, kTillToPond));
      ASSERT_TRUE(CatchSardines(game, 3));
      ASSERT_TRUE(WalkThrough(game, toZone));
      game.PlayUntil(tillCalls, 60 * 40);
    }
    ASSERT_TRUE(tillCalls());
    ASSERT_TRUE(WalkThrough(game, kKitchenToTill));
    ASSERT_TRUE(game.PlayUntil([&] { return Done(*save, "TutorialCheckOut"); }, 60 * 10));

    ASSERT_TRUE(game.PlayUntil([&] { return ArrowShown(game); }, 60 * 3))
        << Running() << " " << Done(*save, "TutorialCollectMoney");
    EXPECT_EQ(game.Get<ArrowRenderer>("TutorialArrow").Target(),
              &game.Find("Restaurant/MoneyPile/Zone"));
    ASSERT_TRUE(WalkThrough(game, {{12, -23.6f}, {11.8f, -24.5f}}));
    ASSERT_TRUE(game.PlayUntil([&] { return Done(*save, "TutorialCollectMoney"); }, 60 * 3));

    // Money for the second station, from the developer's key; the arrow leads to the station
    // and the finger, lifted on its pad, pays.
    game.Script("1 keydown keypad_enter\n2 keyup keypad_enter");
    ASSERT_TRUE(game.PlayUntil([&] { return ArrowShown(game); }, 60 * 5)) << Running();
    EXPECT_EQ(Running(), "TutorialUnlockChef");
    EXPECT_EQ(game.Get<ArrowRenderer>("TutorialArrow").Target(),
              &game.Find(kStation2 + "/Unlocked"));
    const vec3 pad = game.Find(kStation2 + "/Locked/Pad").transform().Position();
    ASSERT_TRUE(WalkThrough(
        game, {{12, -23.6f}, {12.1f, -12.5f}, {11.8f, -10.8f}, {pad.x, -10.8f}, {pad.x, pad.z}}));
    ASSERT_TRUE(game.PlayUntil([&] { return Done(*save, "TutorialUnlockChef"); }, 60 * 20));
    ASSERT_TRUE(game.PlayUntil(
        [&] { return game.Find("GameUI/LevelUpPanel/Content").activeSelf(); }, 60 * 3));
    game.Frames(60);  // the window pops up
    game.Tap(Middle(game, "GameUI/LevelUpPanel/Content/Window/Body/Continue"));
    ASSERT_TRUE(game.PlayUntil(
        [&] { return !game.Find("GameUI/LevelUpPanel/Content").activeSelf(); }, 60 * 3));

    // The arrow to the upgrade stand; on it the panel opens and the hand shows what to tap.
    ASSERT_TRUE(
        game.PlayUntil([&] { return ArrowShown(game) && Running() == "TutorialUpgrade"; }, 60 * 5));
    EXPECT_EQ(game.Get<ArrowRenderer>("TutorialArrow").Target(),
              &game.Find("Restaurant/UpgradeStand"));
    ASSERT_TRUE(WalkThrough(game, {{pad.x, -10.8f}, {-9.5f, -10.8f}, {-11, -8.5f}}));
    const std::string window = "GameUI/UpgradePanel/Content/Window/";
    GameObject& hand = game.Find("GameUI/TutorialHand");
    ASSERT_TRUE(game.PlayUntil([&] { return hand.activeInHierarchy(); }, 60 * 5));
    EXPECT_FALSE(game.Find(window + "Close").activeSelf());
    EXPECT_EQ(hand.transform().Parent(), &game.Find(window + "Body/Backpack/Buy").transform());
    const int capacity = game.Root().gameObject().GetComponent<Inventory>()->ExtraCapacity();
    game.Tap(Middle(game, window + "Body/Backpack/Buy"));
    EXPECT_GT(game.Root().gameObject().GetComponent<Inventory>()->ExtraCapacity(), capacity);
    EXPECT_EQ(hand.transform().Parent(), &game.Find(window + "Close").transform());
    game.Tap(Middle(game, window + "Close"));
    ASSERT_TRUE(game.PlayUntil([&] { return Done(*save, "TutorialUpgrade"); }, 60));
    EXPECT_FALSE(hand.activeSelf());
    ASSERT_TRUE(game.PlayUntil(
        [&] { return !game.Find("GameUI/UpgradePanel/Content").activeSelf(); }, 60 * 3));

    // The new fish, found without the arrow; then the arrow leads to its station.
    ASSERT_TRUE(WalkThrough(game, {{-9.5f, -10.8f}, {-2, -8.5f}, {0, -8}, {0, -4}, {4, -1}}));
    ASSERT_TRUE(Catch(game, "Pond2", "Mackerel", 1));
    ASSERT_TRUE(game.PlayUntil([&] { return ArrowShown(game); }, 60 * 3)) << Running();
    EXPECT_EQ(Running(), "TutorialRareFish");
    const vec3 rareZone = game.Find(kStation2 + "/Unlocked/DeliveryZone").transform().Position();
    ASSERT_TRUE(WalkThrough(game, {{0, -4}, {0, -8}, {rareZone.x, rareZone.z}}));
    ASSERT_TRUE(game.PlayUntil([&] { return Done(*save, "TutorialRareFish"); }, 60 * 3));
    game.Frames(2);
    EXPECT_EQ(Running(), "") << "the chain has ended";
    EXPECT_FALSE(ArrowShown(game));

    // The scene's steps are the ones the other level tests finish.
    std::vector<std::string> names;
    for (const Ref<TutorialBase>& step : TutorialManager::Instance->tutorials)
      names.push_back(step->name());
    EXPECT_EQ(names,
              std::vector<std::string>(kLevelTutorialSteps.begin(), kLevelTutorialSteps.end()));
  }
  for (const char* step : kLevelTutorialSteps) EXPECT_TRUE(Done(*save, step)) << step;

  PlayerWorld again("Level1", save.get());
  ASSERT_TRUE(again.loaded);
  again.Frames(10);
  again.Script("1 down 360 400\n3 up");
  bool shown = false;
  for (int i = 0; i < 60 * 10; ++i) {
    again.Frames(1);
    shown |= ArrowShown(again);
  }
  EXPECT_FALSE(shown);
  EXPECT_EQ(Running(), "");
  EXPECT_FALSE(again.Get<CustomerSpawner>("Restaurant/Customers/PayingCustomers").isSpawnerPaused);
}

}  // namespace
