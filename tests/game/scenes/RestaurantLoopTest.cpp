// The end of the game loop in the restaurant level: a scripted finger walks the player with a
// backpack of sardines to the open station; customers eat the dishes, queue at the cashier and
// pay when the player stands at the till; walking over the pile pays the bills into the money.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/MoneyRecource.h"
#include "game/customers/CashierWaitingQueue.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/MoneyStacker.h"
#include "tests/game/player/PlayerWorld.h"
#include "tests/support/FinishedTutorial.h"

using namespace engine;
using player_test::PlayerWorld;

namespace {

struct RestaurantLoopTest : ::testing::Test {
  bool PlayUntil(auto done, float seconds) {
    return game.PlayUntil(done, static_cast<int>(seconds * 60));
  }
  // Holds the finger down and steers the player through `points` (x, z) one after another.
  bool WalkThrough(const std::vector<vec2>& points) {
    game.HoldDrag(0, 0);
    game.Frames(2);
    for (vec2 point : points)
      if (!game.WalkTo(point.x, point.y, 60 * 15)) return false;
    game.Lift();
    game.Frames(2);
    return true;
  }
  int Customers() {
    return static_cast<int>(game.world.FindObjectsOfType<CustomerStateManager>().size());
  }

  // A player past the tutorial, which would hold the customers back until three fish are caught.
  std::unique_ptr<PrefsStore> saved = [] {
    auto store = PrefsStore::InMemory();
    testing_support::FinishTutorial(*store);
    return store;
  }();
  PlayerWorld game{"Level1", saved.get()};
};

TEST_F(RestaurantLoopTest, CustomersEatTheDeliveredFishPayAtTheTillAndThePileBecomesMoney) {
  ASSERT_TRUE(game.loaded);
  game.Frames(10);
  game.Script("1 down 360 400\n3 up");  // the start panel
  game.Frames(20);
  Inventory& backpack = *game.Root().gameObject().GetComponent<Inventory>();
  backpack.Add("Sardine", 6);

  const vec3 zone =
      game.Find("Restaurant/Kitchen/Station1/Unlocked/DeliveryZone").transform().Position();
  ASSERT_TRUE(WalkThrough({{0, -8}, {zone.x, zone.z}})) << "to the first station";
  ASSERT_TRUE(PlayUntil([&] { return backpack.GetItemAmount("Sardine") == 0; }, 5))
      << "the chef takes the sardines";

  ASSERT_TRUE(PlayUntil([&] { return CashierWaitingQueue::Instance->WaitingCount() > 0; }, 120))
      << "a customer who ate queues at the cashier";
  EXPECT_GT(Customers(), 0);
  EXPECT_EQ(MoneyStacker::StackCount(), 0) << "nobody pays while the player is away";

  ASSERT_TRUE(WalkThrough({{zone.x, -10.8f}, {11.8f, -10.8f}, {12.1f, -12.5f}, {12.1f, -22}}))
      << "to the till";
  ASSERT_TRUE(PlayUntil(
      [&] {
        return CashierWaitingQueue::Instance->WaitingCount() == 0 && MoneyStacker::StackCount() > 0;
      },
      10))
      << "everyone queued pays";
  game.Frames(120);  // the bills drop onto the pile
  const int bills = MoneyStacker::StackCount();
  EXPECT_EQ(game.world.FindObjectOfType<MoneyStacker>()->PiledCount(), bills);
  EXPECT_EQ(MoneyRecource::Value, 0);

  ASSERT_TRUE(WalkThrough({{12, -23.6f}, {11.8f, -24.5f}})) << "onto the pile";
  ASSERT_TRUE(PlayUntil([&] { return MoneyStacker::StackCount() == 0; }, 10));
  EXPECT_EQ(MoneyRecource::Value, bills * kBillValue) << "5 for every bill collected";
}

}  // namespace
