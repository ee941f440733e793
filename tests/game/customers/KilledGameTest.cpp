// A game killed in the middle of paying money out loses none of it: what the store holds after
// the kill adds up to what it held before. The game runs in a child process, as the store's own
// kill tests do, with its save on disk; the child is killed while it plays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/game/customers/MoneyFixture.h"

using namespace engine;
using engine::test::Fork;
using engine::test::OpenStore;
using engine::test::Reap;
using engine::test::TempFolder;

namespace {

// Money and the bills of the pile in money, as the save on disk holds them.
int SavedMoneyAndPile(const TempFolder& folder) {
  std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
  if (!store) return -1;
  return store->GetInt(StoreKeys::MoneyRecource) +
         store->GetInt(StoreKeys::MoneyStacker) * kBillValue;
}

// Runs `play` in a child on a save in `folder`; once `started` holds after a frame the parent
// is told, the child plays on (slowly, so that the kill lands in the middle) until it is killed.
template <class Setup, class Started>
void KillWhilePlaying(const TempFolder& folder, Setup setup, Started started) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = Fork([&] {
    std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder.path()).store;
    if (!store) return 2;
    customers_test::MoneyCorner game({.store = store.get()});
    if (!setup(game)) return 3;
    bool told = false;
    for (;;) {
      game.Frames(1);
      if (!told && started(game)) {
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
    ASSERT_TRUE(store->CommitFrame());
  }
  ASSERT_EQ(SavedMoneyAndPile(folder), 190);
  KillWhilePlaying(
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
  EXPECT_EQ(SavedMoneyAndPile(folder), 190);
}

}  // namespace
