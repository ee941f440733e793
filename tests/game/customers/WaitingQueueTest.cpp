// The queue of standing places and the cashier queue's saved form.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "game/customers/CustomersData.h"
#include "game/customers/WaitingQueue.h"

using namespace engine;

namespace {

// An empty component: the queue only needs something to hold, and the guest's object supplies the
// name that the records use.
struct Guest : Component {};

// Three places along x; remembers every place it gives, in order.
struct ThreePlaces : WaitingQueue<Guest> {
  // Adding the places in the constructor makes the queue usable as soon as AddComponent returns.
  ThreePlaces() {
    for (float x : {0.f, 1.f, 2.f}) AddQueuePosition({x, 0, 0});
  }
  void OnQueuePositionUpdate(Guest& guest, vec3 place) override {
    given.emplace_back(guest.name(), place.x);
  }
  void OnCustomerLeaveWaitingPoint(Guest& guest) override { left.push_back(guest.name()); }
  std::vector<std::pair<std::string, float>> given;
  std::vector<std::string> left;
};

// `world` has to stand above `queue`: members are initialised in the order of their declaration,
// and the queue is created in that world.
struct WaitingQueueTest : ::testing::Test {
  Guest& Make(const char* name) { return world.CreateObject(name).AddComponent<Guest>(); }
  World world;
  ThreePlaces& queue = world.CreateObject("Queue").AddComponent<ThreePlaces>();
};

TEST_F(WaitingQueueTest, NewcomersTakeTheFirstFreePlaceAndTheSurplusSharesTheLast) {
  const char* names[] = {"a", "b", "c", "d", "e"};
  std::vector<float> places;
  for (const char* name : names) {
    // Asked before each guest joins, so it holds for counts 0, 1 and 2 and fails from 3 on. A full
    // queue still accepts guests: d and e get the last place, x = 2, along with c.
    EXPECT_EQ(queue.HasFreeWaitingPosition(), queue.WaitingCount() < 3);
    places.push_back(queue.GetWaitingPosition(Make(name)).x);
  }
  EXPECT_EQ(places, (std::vector<float>{0, 1, 2, 2, 2}));
  EXPECT_EQ(queue.WaitingCount(), 5);
  EXPECT_FALSE(queue.HasFreeWaitingPosition());
}

// The four guests stand at 0, 1, 2 and 2. When b leaves, c moves to 1 and d is given 2 again, now
// without sharing it; a stands in front of the gap and is told nothing.
TEST_F(WaitingQueueTest, WhenOneLeavesEverybodyBehindMovesUpInOrder) {
  Guest& a = Make("a");
  Guest& b = Make("b");
  for (Guest* guest : {&a, &b, &Make("c"), &Make("d")}) queue.GetWaitingPosition(*guest);
  // Drops whatever the arrivals recorded, so that only the moves caused by the leaving are
  // compared.
  queue.given.clear();
  queue.LeaveWaitingPosition(b);
  EXPECT_EQ(queue.left, std::vector<std::string>{"b"});
  using Given = std::vector<std::pair<std::string, float>>;
  EXPECT_EQ(queue.given, (Given{{"c", 1}, {"d", 2}}));
  queue.given.clear();
  // By now b is no longer in the queue, so neither callback may run: no places are given and
  // `left` keeps its single entry.
  queue.LeaveWaitingPosition(b);
  EXPECT_TRUE(queue.given.empty()) << "leaving twice does nothing";
  EXPECT_EQ(queue.left.size(), 1u);
  queue.LeaveWaitingPosition(a);
  EXPECT_EQ(queue.given, (Given{{"c", 0}, {"d", 1}}));
}

// Compares the whole text, which fixes member order, spacing and escaping alike. The quotes around
// the n are single characters in the data; in the raw string below, the backslash before each is
// part of the expected JSON.
TEST(CustomersDataTest, TheSavedQueueIsCompactJsonWithItsMembersInOrder) {
  CustomersData data;
  EXPECT_EQ(ToJson(data), R"({"customerData":[]})");
  data.customerData = {{true, "Sardine Roll", 24}, {false, "", 5}, {true, "Fish \"n\" Chips", 0}};
  const std::string saved = ToJson(data);
  EXPECT_EQ(saved,
            R"({"customerData":[{"HasFood":true,"FoodType":"Sardine Roll","BillAmount":24},)"
            R"({"HasFood":false,"FoodType":"","BillAmount":5},)"
            R"({"HasFood":true,"FoodType":"Fish \"n\" Chips","BillAmount":0}]})");
  std::string why;
  const auto read = ReadCustomersData(saved, why);
  ASSERT_TRUE(read) << why;
  ASSERT_EQ(read->customerData.size(), 3u);
  EXPECT_TRUE(read->customerData[2].HasFood);
  EXPECT_EQ(read->customerData[2].FoodType, "Fish \"n\" Chips");
  EXPECT_EQ(read->customerData[0].BillAmount, 24);
}

// Each reason is matched by a fragment, leaving the rest of the wording free. Customers are
// counted from 1: in the fifth case the empty first record passes and the second is named.
// 9999999999 is refused because it exceeds a 32-bit int, whose largest value is 2147483647.
TEST(CustomersDataTest, TextsThatAreNotASavedQueueReadAsNoneWithTheReason) {
  struct Case {
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {R"({"customerData":[{"HasFood":tru)", "syntax error"},
      {R"([1, 2])", "no list of customers"},
      {R"({"customerData":{}})", "no list of customers"},
      {R"({"customerData":[3]})", "customer 1 is not a record"},
      {R"({"customerData":[{},{"HasFood":1}]})", "customer 2's HasFood"},
      {R"({"customerData":[{"FoodType":7}]})", "FoodType is not a text"},
      {R"({"customerData":[{"BillAmount":-5}]})", "BillAmount"},
      {R"({"customerData":[{"BillAmount":2.5}]})", "BillAmount"},
      {R"({"customerData":[{"BillAmount":9999999999}]})", "BillAmount"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(ReadCustomersData(c.text, why)) << c.text;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
  }
  std::string why;
  const auto partial = ReadCustomersData(R"({"customerData":[{"BillAmount":10}]})", why);
  ASSERT_TRUE(partial) << "members left out keep their defaults";
  EXPECT_FALSE(partial->customerData[0].HasFood);
}

}  // namespace
