// The serving steps on a small restaurant: the staged group of customers and the check-out of a
// full queue, with the situations in which they used to wait for ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/prefs/Prefs.h"
#include "game/customers/CustomerState.h"
#include "game/tutorials/Tut_CheckOutCustomers.h"
#include "game/tutorials/Tut_SpawnCustomer.h"
#include "tests/game/customers/DinerFixture.h"

using namespace engine;

namespace {

struct ServingTest : ::testing::Test, customers_test::Diner {
  // The diner with `chairs` seats, a cook whose station holds `fish` sardines, the rail's
  // animator, the arrow (from the walker) and a tutorial of one step.
  void Open(int chairs, int fish, const std::string& step) {
    if (fish) store->SetInt("ChefStationSardine", fish);
    ASSERT_TRUE(LoadObjects(customers_test::DinerObjects(chairs) + R"(,
      {"name": "Cook", "components": [{"type": "Animator", "fields": {"controller": "chef"}}, {"type": "Chef", "fields": {
        "collectionFish": "Fish_Sardine", "fishProvider": "FishesAndFoods", "cookDuration": 2}}]},
      {"name": "PlayerInfo", "components": [{"type": "PlayerData", "fields": {"playerTransform": "Walker"}}]},
      {"name": "RailBelt", "components": [{"type": "Animator", "fields": {"controller": "rail"}}]},
      {"name": "Arrow", "components": [{"type": "ArrowRenderer", "fields": {"arrowRenderer": "Arrow/Line"}}],
       "children": [{"name": "Line", "components": [{"type": "LineRenderer"}]}]},
      {"name": "Tutorial", "components": [{"type": "TutorialManager"}], "children": [)" +
                            step + "]}"));
  }
  static std::string Staging(int spawnCount) {
    return R"({"name": "Serve", "components": [{"type": "Tut_SpawnCustomer", "fields": {
      "arrowRenderer": "Arrow", "customerSpawner": "Spawner", "casherTrigger": "Cashier/Zone",
      "cashierCollider": "Cashier/Zone", "chefAnim": "Cook", "railAnim": "RailBelt",
      "chef": "Cook", "cookDuration": 0.25, "spawnCount": )" +
           std::to_string(spawnCount) + "}}]}";
  }
  static constexpr const char* kCheckOut = R"({"name": "CheckOut", "components": [
    {"type": "Tut_CheckOutCustomers", "fields": {"arrowRenderer": "Arrow",
      "casherTrigger": "Cashier/Zone", "cashierCollider": "Cashier/Zone",
      "customerSpawner": "Spawner"}}]})";

  bool Done(const char* step) { return Prefs::GetInt(step) == 1; }
  bool ArrowShown() {
    auto& line = Get<LineRenderer>("Arrow/Line");
    return line.gameObject().activeInHierarchy() && line.enabled();
  }
  // A customer who has eaten, sent to the cashier's queue.
  void SendToQueue() {
    CustomerStateManager& customer = Bring();
    customer.billAmount = 10;
    Frames(1);
    customer.ChangeState(*customer.transform()
                              .Find("States/GoToCashier")
                              ->gameObject()
                              .GetComponent<CustomerState>());
  }
  int Customers() { return static_cast<int>(Spawner().spawnedCustomer.size()); }
};

TEST_F(ServingTest, AStagedGroupOfThreeEatsQueuesAndIsPaidAtTheTillTheArrowLeadsTo) {
  Open(4, 3, Staging(3));
  Frames(2);
  ASSERT_EQ(Customers(), 3);
  const auto& group = Spawner().spawnedCustomer;
  for (int i = 0; i < 3; ++i) {
    const bool last = i == 2;
    EXPECT_EQ(group[i]->eatDuration, 2.0f);
    EXPECT_EQ(group[i]->eatCount, last ? 1 : 2);
    EXPECT_EQ(group[i]->pickRate, last ? 0 : 100);
  }
  EXPECT_TRUE(Spawner().isSpawnerPaused);
  EXPECT_EQ(Get<Chef>("Cook").cookDuration, 0.25f);
  EXPECT_EQ(Get<Animator>("Cook").GetFloat("WorkSpeed"), 3);
  EXPECT_EQ(Get<Animator>("RailBelt").GetFloat("RotationSpeed"), 2);

  // Five portions in all, served as plates come free.
  int served = 0;
  ASSERT_TRUE(Until(
      [&] {
        if (served < 5 && Rail().HasEmptyPlate() && Serve()) ++served;
        return Queue().WaitingCount() == 3;
      },
      60))
      << Queue().WaitingCount();
  Frames(2);
  EXPECT_TRUE(ArrowShown());
  EXPECT_EQ(Get<ArrowRenderer>("Arrow").Target(), &Find("Cashier/Zone"));
  EXPECT_EQ(Get<Chef>("Cook").cookDuration, 2) << "given back once the group queues";
  EXPECT_EQ(Get<Animator>("Cook").GetFloat("WorkSpeed"), 1);
  EXPECT_TRUE(Spawner().isSpawnerPaused);

  ToTill();
  ASSERT_TRUE(Until([&] { return Done("Serve"); }, 20));
  EXPECT_EQ(Queue().WaitingCount(), 0);
  EXPECT_FALSE(ArrowShown());
  EXPECT_FALSE(Spawner().isSpawnerPaused);
}

TEST_F(ServingTest, APlayerWaitingAtTheTillIsNotPaidByTheGroupOneByOne) {
  // The one-portion customer of the group queues long before the other: a till open meanwhile
  // took that one's bill alone, the queue never held the group, and the step waited for ever.
  Open(2, 3, Staging(2));  // two seats, both in reach of every plate
  ToTill();
  Frames(2);
  ASSERT_EQ(Customers(), 2);
  EXPECT_FALSE(Get<Collider>("Cashier/Zone").enabled()) << "closed until the group queues";
  bool paidAlone = false;
  int served = 0, mostQueued = 0;
  ASSERT_TRUE(Until(
      [&] {
        if (served < 3 && Rail().HasEmptyPlate() && Serve()) ++served;
        paidAlone |= MoneyStacker::StackCount() > 0 && mostQueued < 2;
        mostQueued = std::max(mostQueued, Queue().WaitingCount());
        return Done("Serve");
      },
      60))
      << Queue().WaitingCount() << " queued";
  EXPECT_FALSE(paidAlone);
  EXPECT_EQ(Queue().WaitingCount(), 0);
  EXPECT_TRUE(Get<Collider>("Cashier/Zone").enabled()) << "left open for the game";
  EXPECT_FALSE(Spawner().isSpawnerPaused);
}

TEST_F(ServingTest, WithAnEmptyChefNobodyIsStagedAndTheSpawnerKeepsBringingTheQueue) {
  Open(4, 0, Staging(2));
  Frames(2);
  EXPECT_EQ(Customers(), 0);
  EXPECT_FALSE(Spawner().isSpawnerPaused) << "its customers are the only ones who can come";
  EXPECT_EQ(Get<Chef>("Cook").cookDuration, 2);
  EXPECT_EQ(Get<Animator>("Cook").GetFloat("WorkSpeed"), 1) << "its controller's own";

  SendToQueue();
  Seconds(3);
  EXPECT_FALSE(ArrowShown()) << "one of two";
  SendToQueue();
  ASSERT_TRUE(Until([&] { return ArrowShown(); }, 10)) << Queue().WaitingCount();
  ToTill();
  EXPECT_TRUE(Until([&] { return Done("Serve"); }, 20));
}

TEST_F(ServingTest, CustomersAreStagedOnlyIntoFreeChairs) {
  Open(2, 3, Staging(3));
  Bring();  // takes one of the two seats as the step begins
  Frames(2);
  EXPECT_EQ(Customers(), 2) << "the one already there and one staged";
  EXPECT_EQ(Get<Tut_SpawnCustomer>("Tutorial/Serve").Staged(), 1);
  EXPECT_EQ(Spawner().spawnedCustomer.back()->eatCount, 1) << "the only one is the last";
  EXPECT_FALSE(Spawner().isSpawnerPaused) << "a short group leaves the spawner running";
}

TEST_F(ServingTest, TheTillOpensOnlyForAFullQueueAndTheStepEndsWhenItIsPaid) {
  Open(4, 0, kCheckOut);
  Seconds(2);
  auto& zone = Get<Collider>("Cashier/Zone");
  EXPECT_FALSE(zone.enabled());
  ToTill();
  SendToQueue();
  SendToQueue();
  Seconds(3);
  EXPECT_EQ(Queue().WaitingCount(), 2) << "nobody pays while the till is closed";
  EXPECT_FALSE(ArrowShown());

  SendToQueue();  // the queue's three places are as full as it gets
  ASSERT_TRUE(Until([&] { return zone.enabled(); }, 10)) << Queue().WaitingCount();
  EXPECT_EQ(Queue().WaitingCount(), 3);
  Frames(1);  // the line follows in the arrow's next frame
  EXPECT_TRUE(ArrowShown());
  // The till opening around the player is an arrival; the step still waits for the last bill.
  bool doneTooSoon = false;
  ASSERT_TRUE(Until(
      [&] {
        doneTooSoon |= Done("CheckOut") && Queue().WaitingCount() > 0;
        return Done("CheckOut");
      },
      20));
  EXPECT_FALSE(doneTooSoon);
  EXPECT_EQ(Queue().WaitingCount(), 0);
  EXPECT_FALSE(ArrowShown());
}

TEST_F(ServingTest, TheQueueWaitedForIsNoLongerThanTheSpawnerCanBringOrTheTillCanHold) {
  Open(4, 0, kCheckOut);
  auto& step = Get<Tut_CheckOutCustomers>("Tutorial/CheckOut");
  struct Case {
    int crowd, chefs, expected;
  };
  // The diner's queue has three places.
  for (const Case& c : {Case{0, 1, 3}, Case{2, 0, 2}, Case{1, 0, 1}, Case{6, 2, 3}}) {
    Spawner().waitingCount = c.crowd;
    Rail()._chefCount = c.chefs;
    EXPECT_EQ(step.QueueToWaitFor(), c.expected) << c.crowd << " " << c.chefs;
  }
  step.customerSpawner = nullptr;
  EXPECT_EQ(step.QueueToWaitFor(), 3);
}

}  // namespace
