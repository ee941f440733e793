// A game killed in the middle of a payment or of paying money out loses none of it: what the
// store holds after the kill (money, the pile's bills, the bills owed by the queue) adds up to
// what it held before. The game runs in a child process, as the store's own kill tests do,
// with its save on disk; the child is killed while it plays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "game/customers/CustomersData.h"
#include "tests/game/customers/DinerFixture.h"

using namespace engine;
using engine::test::Fork;
using engine::test::OpenStore;
using engine::test::Reap;
using engine::test::TempFolder;

namespace {

// Money, the bills of the pile and the bills the queued customers owe, all in money, as the
// save on disk holds them.
int SavedMoney(const TempFolder& folder) {
  std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
  if (!store) return -1;
  int owed = 0;
  std::string why;
  if (store->HasKey(StoreKeys::CustomerSpawner)) {
    const auto queue = ReadCustomersData(store->GetString(StoreKeys::CustomerSpawner), why);
    if (!queue) return -2;
    for (const CustomerData& customer : queue->customerData)
      owed += customer.BillAmount / kBillValue * kBillValue;
  }
  return store->GetInt(StoreKeys::MoneyRecource) +
         store->GetInt(StoreKeys::MoneyStacker) * kBillValue + owed;
}

// Runs `play` in a child on a save in `folder`; once `started` holds after a frame, and that
// frame is on disk, the parent is told; the child plays on (slowly, so that the kill lands in
// the middle) until it is killed.
template <class Game, class Setup, class Started>
void KillWhilePlaying(const TempFolder& folder, Setup setup, Started started) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = Fork([&] {
    std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder.path()).store;
    if (!store) return 2;
    Game game({.store = store.get()});
    if (!setup(game)) return 3;
    bool told = false;
    for (;;) {
      game.Frames(1);
      if (!told && started(game)) {
        store->Flush();  // this far is on disk, whatever comes after
        const char byte = 's';
        if (write(ready[1], &byte, 1) != 1) return 4;
        told = true;
      }
      usleep(200);
    }
  });
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child never got there";
  close(ready[0]);
  kill(child, SIGKILL);
  const int status = Reap(child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
}

TEST(KilledGameTest, KilledWhileCollectingThePileLosesNoMoney) {
  TempFolder folder;
  {
    std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
    ASSERT_TRUE(store);
    store->SetInt(StoreKeys::MoneyRecource, 40);
    store->SetInt(StoreKeys::MoneyStacker, 30);
    store->CommitFrame();
    ASSERT_TRUE(store->Flush());
  }
  ASSERT_EQ(SavedMoney(folder), 190);
  KillWhilePlaying<customers_test::MoneyCorner>(
      folder,
      [](customers_test::MoneyCorner& game) {
        if (!game.Open()) return false;
        game.Seconds(0.6f);
        game.StepIn();
        return true;
      },
      [](customers_test::MoneyCorner&) { return MoneyRecource::Value > 50; });
  std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
  ASSERT_TRUE(store);
  EXPECT_GT(store->GetInt(StoreKeys::MoneyRecource), 50) << "some money was paid out";
  EXPECT_GT(store->GetInt(StoreKeys::MoneyStacker), 0) << "and some was still in the pile";
  store.reset();
  EXPECT_EQ(SavedMoney(folder), 190);
}

TEST(KilledGameTest, KilledWhileCustomersPayLosesNoMoney) {
  TempFolder folder;
  {
    std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
    ASSERT_TRUE(store);
    store->SetInt(StoreKeys::MoneyRecource, 15);
    store->SetString(StoreKeys::CustomerSpawner,
                     R"({"customerData":[{"BillAmount":40},{"BillAmount":37}]})");
    store->CommitFrame();
    ASSERT_TRUE(store->Flush());
  }
  ASSERT_EQ(SavedMoney(folder), 15 + 40 + 35);
  KillWhilePlaying<customers_test::Diner>(
      folder,
      [](customers_test::Diner& game) {
        if (!game.OpenDiner()) return false;
        game.Frames(1);
        game.ToTill();
        return true;
      },
      [](customers_test::Diner& game) { return game.Pile().PiledCount() >= 2; });
  std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetString(StoreKeys::CustomerSpawner), R"({"customerData":[]})")
      << "both customers had left the queue";
  store.reset();
  EXPECT_EQ(SavedMoney(folder), 15 + 40 + 35) << "the bills not yet dropped are in the pile";
}

}  // namespace
