// The cashier: the queue's places and move-ups with real customers, payment in bills of 5 while
// the player stands at the till, and the saved queue, byte for byte and restored.
#include <gtest/gtest.h>

#include <string>

#include "game/customers/CashierManager.h"
#include "game/customers/CustomerState_DoPaymentThenLeave.h"
#include "game/customers/CustomerState_GoToCashier.h"
#include "game/customers/CustomerState_WaitForPayment.h"
#include "tests/game/customers/DinerFixture.h"

using namespace engine;
using customers_test::kFirstPlace;
using customers_test::kPlaceStep;
using testing_support::kStep;

namespace {

struct CashierTest : ::testing::Test, customers_test::Diner {
  // Opens the diner with these customers saved in the queue (a JSON list of records).
  bool OpenWithQueue(const std::string& records) {
    // The record has to be in the store before the scene loads, because the queue is restored from
    // it by the first frame.
    store->SetString(StoreKeys::CustomerSpawner, R"({"customerData":[)" + records + "]}");
    return OpenDiner();
  }
  std::string Saved() { return std::string(store->GetString(StoreKeys::CustomerSpawner)); }
  // Index 0 is the front. Indexes shift when somebody leaves, so tests keep a reference to a
  // customer they follow past that point.
  CustomerStateManager& Queued(int i) { return *Queue().WaitingItems()[static_cast<size_t>(i)]; }
  // A customer that has eaten, sent to the queue; with a dish of `carried` in hand, if any.
  CustomerStateManager& Diner(int bill, const char* carried = nullptr) {
    // The customer does not really eat: bill and dish are set by hand, and the state is changed
    // after one frame, so the test knows exactly what joins the queue.
    CustomerStateManager& customer = Bring();
    customer.billAmount = bill;
    if (carried)
      customer.food = Instantiate(Assets::LoadTemplate(std::string("kitchen/Dish_") + carried))
                          .GetComponent<Foods>();
    Frames(1);
    customer.ChangeState(*customer.transform().Find("States/GoToCashier")->gameObject()
                              .GetComponent<CustomerState>());
    return customer;
  }
  // Reads where the customer is heading, not where it stands, so a place can be checked while it
  // is still walking there.
  float PlaceX(const CustomerStateManager& c) { return c.agent->destination().x; }
};

TEST_F(CashierTest, ASavedQueueStandsAgainAtItsPlacesWithItsBillsAndDishes) {
  ASSERT_TRUE(OpenWithQueue(R"({"HasFood":true,"FoodType":"Tuna Sashimi","BillAmount":80},)"
                            R"({"HasFood":false,"FoodType":"","BillAmount":24})"));
  Frames(1);
  ASSERT_EQ(Queue().WaitingCount(), 2);
  CustomerStateManager& first = Queued(0);
  CustomerStateManager& second = Queued(1);
  EXPECT_EQ(first.billAmount, 80);
  EXPECT_EQ(second.billAmount, 24);
  // Q1 lies at -4 under a cashier at x = 8, which gives 4 in the world. Q2 at -5.2 gives 2.8, one
  // step of 1.2 further back.
  EXPECT_NEAR(first.transform().Position().x, kFirstPlace, 1e-4f);
  EXPECT_NEAR(second.transform().Position().x, kFirstPlace - kPlaceStep, 1e-4f);
  EXPECT_TRUE(In<CustomerState_WaitForPayment>(first));
  EXPECT_TRUE(In<CustomerState_WaitForPayment>(second));
  ASSERT_TRUE(first.food);
  EXPECT_EQ(first.food->foodName, "Tuna Sashimi");
  EXPECT_FALSE(second.food);
  // Gives the dish time to reach the hand before its parent is checked.
  Seconds(0.4f);
  EXPECT_EQ(first.food->transform().Parent(),
            &first.transform().Find("Model/Rig/Body/HoldPoint")->gameObject().transform())
      << "a new copy of the dish, in the hand";
  // No spawner brought these customers, yet they need a way out: the Entrance, which the scene
  // names as the queue's exitPoint.
  EXPECT_EQ(first.exittransform.Get(), &Find("Entrance"));
  EXPECT_TRUE(Spawner().spawnedCustomer.empty()) << "restored customers are nobody's";
  EXPECT_TRUE(files.TakeLog().empty());
}

TEST_F(CashierTest, TheQueueIsSavedAtEveryJoinMoveUpAndLeave) {
  ASSERT_TRUE(OpenDiner());
  Frames(1);
  EXPECT_FALSE(store->HasKey(StoreKeys::CustomerSpawner)) << "nothing saved before a change";
  CustomerStateManager& first = Diner(24);
  // Diner runs no frame after changing the state, so the record must be written on joining, not on
  // reaching the place.
  EXPECT_EQ(Saved(), R"({"customerData":[{"HasFood":false,"FoodType":"","BillAmount":24}]})");
  // The template is called Sardine, but the save holds the dish's foodName, Grilled Sardines.
  Diner(30, "Sardine");
  EXPECT_EQ(Saved(), R"({"customerData":[{"HasFood":false,"FoodType":"","BillAmount":24},)"
                     R"({"HasFood":true,"FoodType":"Grilled Sardines","BillAmount":30}]})");
  // Again no frame follows: leaving writes the shorter list at once, and the second customer's
  // record becomes the first.
  Queue().LeaveWaitingPosition(first);
  EXPECT_EQ(Saved(), R"({"customerData":[{"HasFood":true,"FoodType":"Grilled Sardines","BillAmount":30}]})");
}

TEST_F(CashierTest, WhenTheFrontPaysEverybodyBehindMovesUpAndTheSurplusSharesTheLastPlace) {
  ASSERT_TRUE(OpenWithQueue(R"({"BillAmount":10})"));
  Frames(1);
  CustomerStateManager& second = Diner(10);
  CustomerStateManager& third = Diner(10);
  CustomerStateManager& fourth = Diner(10);
  // The places are 0 to 2, so the customers at index 2 and index 3 both head for place 2, at x = 4
  // - 2 * 1.2 = 1.6.
  EXPECT_NEAR(PlaceX(third), kFirstPlace - 2 * kPlaceStep, 1e-3f);
  EXPECT_NEAR(PlaceX(fourth), kFirstPlace - 2 * kPlaceStep, 1e-3f) << "three places, four customers";
  // Each index drops by one: 1 to 0 (x = 4), 2 to 1 (x = 2.8) and 3 to 2 (x = 1.6). The fourth
  // customer keeps its destination, but now has the last place to itself.
  Queue().LeaveWaitingPosition(Queued(0));
  EXPECT_TRUE(In<CustomerState_GoToCashier>(third)) << "still on its way";
  EXPECT_NEAR(PlaceX(second), kFirstPlace, 1e-3f);
  EXPECT_NEAR(PlaceX(third), kFirstPlace - kPlaceStep, 1e-3f) << "redirected to place 1";
  EXPECT_NEAR(PlaceX(fourth), kFirstPlace - 2 * kPlaceStep, 1e-3f);
}

// The first bill drops at once and every bill is counted as the payment starts.
TEST_F(CashierTest, ThePlayerAtTheTillIsPaidInBillsOfFiveAndTheRestIsNotPaid) {
  // Whole bills only: 24 / 5 gives 4 bills and drops the remaining 4, while 4 / 5 gives none.
  ASSERT_TRUE(OpenWithQueue(R"({"BillAmount":24},{"BillAmount":4})"));
  Frames(1);
  // Taken while both still wait, since Queued cannot find them after they leave. A Ref also turns
  // null once its customer is destroyed, which the last wait of this test relies on.
  Ref<CustomerStateManager> paying = &Queued(0), small = &Queued(1);
  ToTill();
  ASSERT_TRUE(Until([&] { return Queue().WaitingCount() == 0; }, 1));
  // StackCount already includes the bills still to come, while PiledCount has only those dropped
  // so far, hence 4 against 1.
  EXPECT_EQ(MoneyStacker::StackCount(), 4) << "24 pays four bills";
  EXPECT_EQ(Pile().PiledCount(), 1);
  EXPECT_EQ(Saved(), R"({"customerData":[]})");
  auto& payment = *dynamic_cast<CustomerState_DoPaymentThenLeave*>(paying->CurrentState());
  auto& nothing = *dynamic_cast<CustomerState_DoPaymentThenLeave*>(small->CurrentState());
  EXPECT_TRUE(nothing.donePayment) << "4 pays nothing: it walks out at once";
  EXPECT_FALSE(payment.donePayment);
  const float started = static_cast<float>(Time::time());
  ASSERT_TRUE(Until([&] { return payment.donePayment; }, 2));
  // The first bill is down when the clock starts, so the time covers three more drops and the
  // pause after the last: four pauses in all. Two frames of slack allow for both ends being seen
  // only between frames.
  EXPECT_NEAR(static_cast<float>(Time::time()) - started, 4 * payment.dropRate, 2 * kStep)
      << "a pause after every bill, the last too";
  EXPECT_EQ(Pile().PiledCount(), 4);
  EXPECT_EQ(MoneyStacker::StackCount(), 4);
  EXPECT_TRUE(paying->anim->GetBool("IsWalking"));
  ASSERT_TRUE(Until([&] { return !paying && !small; }, 20)) << "both walk out and are gone";
}

TEST_F(CashierTest, EveryoneWaitingPaysAtOnceAndLaterArrivalsPayWhileThePlayerStays) {
  ASSERT_TRUE(OpenWithQueue(R"({"BillAmount":10},{"BillAmount":10},{"BillAmount":10})"));
  Frames(1);
  ToTill();
  ASSERT_TRUE(Until([&] { return Queue().WaitingCount() == 0; }, 1));
  // 10 / 5 = 2 bills from each of three customers. The late one adds 15 / 5 = 3, which makes the 9
  // below.
  EXPECT_EQ(MoneyStacker::StackCount(), 6) << "three customers, two bills each";
  Ref<CustomerStateManager> late = &Diner(15);
  // The Ref is tested before it is followed, because the condition runs again after each frame and
  // the customer might be gone by then.
  ASSERT_TRUE(Until([&] { return late && In<CustomerState_DoPaymentThenLeave>(*late); }, 20))
      << "it arrives while the player stands at the till, and pays";
  EXPECT_EQ(MoneyStacker::StackCount(), 9);
}

TEST_F(CashierTest, NoOneIsPaidForWhileThePlayerStaysAway) {
  ASSERT_TRUE(OpenWithQueue(R"({"BillAmount":10})"));
  // Three times the second within which the other tests see the queue paid when the player is at
  // the till.
  Seconds(3);
  EXPECT_EQ(Queue().WaitingCount(), 1);
  EXPECT_EQ(MoneyStacker::StackCount(), 0);
  EXPECT_TRUE(In<CustomerState_WaitForPayment>(Queued(0)));
}

TEST_F(CashierTest, AQueueThatCannotBeReadRestoresNobodyAndIsKeptAside) {
  // Valid JSON with a value of the wrong type: BillAmount is text where a number belongs. One such
  // record rejects the whole list.
  const std::string broken = R"({"customerData":[{"HasFood":true,"BillAmount":"lots"}]})";
  store->SetString(StoreKeys::CustomerSpawner, broken);
  ASSERT_TRUE(OpenDiner());
  Frames(1);
  EXPECT_EQ(Queue().WaitingCount(), 0);
  // The text is copied unchanged to a key of its own, because the next save, made by the Diner
  // call below, overwrites the queue's key.
  EXPECT_EQ(store->GetString(StoreKeys::Unreadable(StoreKeys::CustomerSpawner)), broken);
  const auto log = files.TakeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("BillAmount"), std::string::npos) << log[0];
  Diner(10);
  EXPECT_EQ(Saved(), R"({"customerData":[{"HasFood":false,"FoodType":"","BillAmount":10}]})")
      << "the next save replaces it";
}

TEST_F(CashierTest, ASavedDishTheCatalogueDoesNotKnowIsLeftOutOfThatCustomerOnly) {
  // An unknown dish is milder than a value of the wrong type: the customer is restored with its
  // bill of 20 and empty hands, the next record is untouched, and one log line names the dish.
  ASSERT_TRUE(OpenWithQueue(R"({"HasFood":true,"FoodType":"Whale Pie","BillAmount":20},)"
                            R"({"HasFood":true,"FoodType":"Grilled Sardines","BillAmount":10})"));
  Frames(1);
  ASSERT_EQ(Queue().WaitingCount(), 2);
  EXPECT_FALSE(Queued(0).food);
  EXPECT_EQ(Queued(0).billAmount, 20);
  EXPECT_TRUE(Queued(1).food);
  const auto log = files.TakeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("Whale Pie"), std::string::npos) << log[0];
}

}  // namespace
