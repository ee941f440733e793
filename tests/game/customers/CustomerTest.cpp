// Customers from the spawner to the exit: the spawn conditions and waves, claiming a chair and
// hopping onto it, portions and bills (and dishes carried away), tipping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/customers/CustomerFoodUI.h"
#include "game/customers/CustomerState_EatAndTip.h"
#include "game/customers/CustomerState_EatFood.h"
#include "game/customers/CustomerState_GoToCashier.h"
#include "game/customers/CustomerState_GoToChair.h"
#include "game/customers/Tip.h"
#include "tests/game/customers/DinerFixture.h"

using namespace engine;
using testing_support::kStep;

namespace {

struct CustomerTest : ::testing::Test, customers_test::Diner {
  // Counts the spawner's own list, so customers restored from a save are not in it.
  int About() { return static_cast<int>(Spawner().spawnedCustomer.size()); }
  bool Seated(const CustomerStateManager& c) {
    // Paying customers sit in EatFood and tipping ones in EatAndTip, so both states count as
    // seated.
    return In<CustomerState_EatFood>(c) || In<CustomerState_EatAndTip>(c);
  }
};

// Each call spawns one customer at most; chairs are plenty, so only the crowd limits count.
TEST_F(CustomerTest, TheSpawnerComesUpToItsCrowdOrThreePerChefWhileThereIsFood) {
  struct Case {
    const char* name;
    int waitingCount, chefs;
    bool food, paused;
    int about;
  };
  // The limit is the larger of waitingCount and, only with food served, three per chef. A crowd of
  // 2 with two chefs gives max(2, 6) = 6 with food and 2 without; a crowd of 8 stays at max(8, 6)
  // = 8.
  const Case cases[] = {
      {"no crowd, no food", 0, 1, false, false, 0},
      {"a crowd of 2, two chefs, food", 2, 2, true, false, 6},
      {"a crowd of 2, two chefs, no food", 2, 2, false, false, 2},
      {"a crowd of 8, food", 8, 2, true, false, 8},
      {"a crowd of 8, no food", 8, 2, false, false, 8},
      {"paused", 8, 2, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opened anew for each case, so that customers of the case before are not counted.
    ASSERT_TRUE(OpenDiner(10));
    Frames(1);
    Spawner().waitingCount = c.waitingCount;
    Rail()._chefCount = c.chefs;
    if (c.paused) Spawner().Pause();
    if (c.food) Serve();
    // Twelve tries are more than the highest limit of 8, so the count stops because of the limit
    // and not for want of calls.
    for (int i = 0; i < 12; ++i) {
      Spawner().SpawnFoodCustomer(1);
      Frames(1);  // the new customer claims its chair
    }
    EXPECT_EQ(About(), c.about);
  }
  // The spawner is still the one of the last case, paused and empty.
  Spawner().SpawnCustomer(0, 0, 40);
  EXPECT_EQ(About(), 1) << "calling one in directly ignores the pause";
}

TEST_F(CustomerTest, AWaveBringsItsCustomersAFractionOfASecondApart) {
  ASSERT_TRUE(OpenDiner(10));
  Spawner().waitingCount = 5;
  Spawner().spawnCount = 3;
  // The scene sets 1000, which keeps waves out of the other tests. With 1 the first wave is due
  // after a second.
  Spawner().buyerCustomerSpawnRate = 1;
  Spawner().SetEnabled(false);
  Spawner().SetEnabled(true);  // the waves start with the enabled spawner, with its new pause
  std::vector<float> arrivals;
  const double start = Time::time();
  // The window of 1.5 s takes in the arrivals at about 1, 1.15 and 1.3 s and closes before another
  // wave can start.
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    if (About() > static_cast<int>(arrivals.size()))
      arrivals.push_back(static_cast<float>(Time::time() - start));
  }
  ASSERT_EQ(arrivals.size(), 3u) << "one wave in 1.5 s";
  EXPECT_NEAR(arrivals[0], 1, 2 * kStep);
  EXPECT_NEAR(arrivals[1] - arrivals[0], 0.15f, 2 * kStep);
  EXPECT_NEAR(arrivals[2] - arrivals[1], 0.15f, 2 * kStep);
}

TEST_F(CustomerTest, ACustomerClaimsAChairWalksThereAndHopsOnFacingTheRail) {
  ASSERT_TRUE(OpenDiner());
  Frames(1);
  CustomerStateManager& customer = Bring(2);
  // The chair is claimed in the frame after the spawn, not by the spawn itself.
  Frames(1);
  ASSERT_TRUE(customer.selectedChair);
  RailChiar& chair = *customer.selectedChair;
  EXPECT_TRUE(chair.isFull);
  EXPECT_TRUE(customer.anim->GetBool("IsWalking"));
  ASSERT_TRUE(Until([&] { return Seated(customer); }));
  EXPECT_EQ(customer.transform().Parent(), &chair.transform()) << "it sits as the chair's child";
  EXPECT_FALSE(customer.anim->GetBool("IsWalking"));
  EXPECT_FALSE(customer.agent->enabled());
  Seconds(0.45f);
  EXPECT_TRUE(customer.anim->GetBool("IsSetting")) << "turned round, the hop starts";
  // By now turn and hop are both over, so place and facing are final. A dot product above 0.999
  // allows less than 3 degrees between customer and chair.
  Seconds(1);
  EXPECT_NEAR(glm::distance(customer.transform().Position(), chair.sitPoint->transform().Position()),
              0, 1e-3f);
  EXPECT_GT(glm::dot(customer.transform().Forward(), chair.transform().Forward()), 0.999f);
  CustomerFoodUI& bubble = *customer.gameObject().GetComponentInChildren<CustomerFoodUI>();
  EXPECT_EQ(bubble.txtEatCount->text, "2") << "the bubble pops up with the portions wanted";
}

TEST_F(CustomerTest, EachPortionComesFromAPassingPlateAndGoesOnTheBill) {
  ASSERT_TRUE(OpenDiner());
  Frames(1);
  CustomerStateManager& customer = Bring(2, 0.5f);
  ASSERT_TRUE(Until([&] { return Seated(customer); }));
  Seconds(2);
  EXPECT_TRUE(Seated(customer)) << "no food yet: it waits as long as it takes";
  // The two plates stand at x = -1 and x = 1, so the free one nearest x = 20 is the second. It is
  // then moved to x = 12, where it can be claimed but not eaten from.
  Plate* far = Serve("Sardine", {20, 0, 2});  // the plate furthest away is out of reach
  ASSERT_TRUE(far);
  far->transform().SetPosition({12, 0.85f, 1.6f});
  Seconds(1);
  EXPECT_EQ(Rail().pickedPlates().size(), 1u) << "claimed at once";
  EXPECT_EQ(customer.billAmount, 0) << "and waited for";
  // Brings the claimed plate in front of the customer, which is all it was waiting for.
  far->transform().SetPosition(customer.transform().Position() + vec3(0, 0.3f, 1.6f));
  CustomerFoodUI& bubble = *customer.gameObject().GetComponentInChildren<CustomerFoodUI>();
  ASSERT_TRUE(Until([&] { return customer.billAmount > 0; }, 3));
  EXPECT_EQ(customer.billAmount, 10);
  EXPECT_EQ(bubble.EatValue(), 1);
  EXPECT_EQ(Rail().pickedPlates().size(), 0u) << "the plate is the rail's again";
  Serve("Tuna");
  ASSERT_TRUE(Until([&] { return In<CustomerState_GoToCashier>(customer); }, 5));
  // The Sardine was 10 and the Tuna adds 40. This second portion is the last, so chance decides
  // whether it is eaten or carried away, but the bill is 50 either way.
  EXPECT_EQ(customer.billAmount, 50) << "the dish carried away is on the bill too";
  EXPECT_EQ(bubble.EatValue(), 0);
  EXPECT_FALSE(customer.selectedChair->isFull) << "leaving the seat frees the chair";
  EXPECT_TRUE(customer.agent->enabled());
}

// One portion is also the last, so it may be carried away: Pickrate (40..49) % of the time.
TEST_F(CustomerTest, TheLastDishIsCarriedAwayAboutTwoTimesInFive) {
  ASSERT_TRUE(OpenDiner());
  Frames(1);
  int carried = 0, eaten = 0;
  for (int trial = 0; trial < 40; ++trial) {
    CustomerStateManager& customer = Bring(1, 0.1f);
    ASSERT_TRUE(Until([&] { return Seated(customer); }));
    Serve();
    ASSERT_TRUE(Until([&] { return !Seated(customer); }, 6)) << "trial " << trial;
    EXPECT_EQ(customer.billAmount, 10);
    // A dish in hand means the portion was carried away, an empty hand that it was eaten. The bill
    // is 10 in both cases.
    if (Foods* dish = customer.food.Get()) {
      ++carried;
      Seconds(0.3f);
      const auto* hold = customer.customerState_EatFood->foodHoldPoint.Get();
      EXPECT_EQ(dish->transform().Parent(), &hold->transform()) << "in the hand";
    } else {
      ++eaten;
    }
    // Removed on the spot, so that the customers of forty trials do not gather in the cashier's
    // queue.
    Destroy(customer.gameObject());
    Frames(1);
  }
  // At 40 to 49 percent, forty trials average 16 to 20 dishes carried and 20 to 24 eaten. The
  // floors of 8 and 14 leave room for chance.
  EXPECT_GE(carried, 8) << eaten;
  EXPECT_GE(eaten, 14);
}

TEST_F(CustomerTest, ATippingCustomerLeavesATipInTheAreaAfterEveryPortionAndKeepsItsChair) {
  ASSERT_TRUE(OpenDiner());
  // Swapped before Bring, because the spawner makes its customers from this template.
  Spawner().foodCustomer = &Assets::LoadTemplate("customers/TippingCustomer");
  Frames(1);
  CustomerStateManager& customer = Bring();
  ASSERT_TRUE(Until([&] { return Seated(customer); }));
  auto& eating = *dynamic_cast<CustomerState_EatAndTip*>(customer.CurrentState());
  eating.eatDuration = 0.2f;
  // The state sets its own number of portions, so the test reads it before serving anything. If
  // none is set within two seconds, 0 makes the next check fail.
  const int portions = Until([&] { return eating.eatCount > 0; }, 2) ? eating.eatCount : 0;
  ASSERT_GE(portions, 1);
  Seconds(1.6f);  // seated
  RailChiar& chair = *customer.selectedChair;
  int served = 0;
  // The condition also does the serving. There are only two plates, so a dish goes out whenever
  // one is free, until there have been as many as portions; Serve returns null without a free
  // plate, hence the check first.
  ASSERT_TRUE(Until([&] {
    if (served < portions && Rail().HasEmptyPlate()) {
      // 8 units away: a tipping customer takes dishes from up to 10
      Serve()->transform().SetPosition(customer.transform().Position() + vec3(8, 0.3f, 0));
      ++served;
    }
    return !Seated(customer);
  }, 10));
  // Unlike a paying customer, whose chair is free as soon as it leaves the seat.
  EXPECT_TRUE(chair.isFull) << "kept until the exit";
  EXPECT_EQ(customer.billAmount, 0);
  Seconds(1.2f);  // the last tip lands
  const std::vector<Tip*> tips = world.FindObjectsOfType<Tip>();
  EXPECT_EQ(static_cast<int>(tips.size()), portions);
  for (const Tip* tip : tips) {
    const vec3 at = tip->transform().Position();
    // TipArea is centred on (0, 0, -2) with a scale of 4 by 1, so a tip may lie up to 2 away in x
    // and 0.5 in z.
    EXPECT_LE(std::abs(at.x - 0), 2.f) << "within the area's 4 x 1";
    EXPECT_LE(std::abs(at.z - -2), 0.5f);
  }
  // The Ref turns null when the customer is destroyed; the plain reference must not be used after
  // that.
  Ref<CustomerStateManager> leaving = &customer;
  ASSERT_TRUE(Until([&] { return !leaving; }, 15)) << "it walks out";
  EXPECT_FALSE(chair.isFull);
  EXPECT_EQ(About(), 0) << "gone from the spawner's list";
}

}  // namespace
