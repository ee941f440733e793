// A game killed while it pays into a pad: the money paid and the price left are saved in the
// same frame, so no kill loses a coin between them; and a kill while the last coins are in the
// air leaves a paid pad whose station the next start unlocks.
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/game/progression/PadFixture.h"

using namespace engine;
using namespace progression_test;
using engine::test::Fork;
using engine::test::OpenStore;
using engine::test::Reap;
using engine::test::TempFolder;

namespace {

constexpr int kMoney = 3000;
constexpr int kPrice = 5000;

// The child plays on the pad for ever and tells the parent, after every frame, how many frames
// are on disk (the store saves them on a thread of its own).
int PayForEver(const TempFolder& folder, int report) {
  std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder.path()).store;
  if (!store) return 2;
  PadGame game(store.get());
  if (!game.LoadPad(PadScene(R"(, "maxUnlockPrise": 5000)"))) return 3;
  MoneyRecource::Value = kMoney;
  game.PutPlayer(kOnPad);
  for (;;) {
    game.Frames(1);
    const int saved = static_cast<int>(store->SavedFrames());
    if (write(report, &saved, sizeof saved) != sizeof saved) return 4;
  }
}

TEST(PadKillTest, AKillAtAnyMomentOfAPaymentLosesNoMoney) {
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder folder;
    int frames[2];
    ASSERT_EQ(pipe(frames), 0);
    const pid_t child = Fork([&] { return PayForEver(folder, frames[1]); });
    close(frames[1]);
    for (int frame = 0, seen = 0; seen < 5 + 9 * round;) {
      ASSERT_EQ(read(frames[0], &frame, sizeof frame), ssize_t{sizeof frame});
      seen = frame;
    }
    kill(child, SIGKILL);
    Reap(child);
    close(frames[0]);

    std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
    ASSERT_TRUE(store);
    const int money = store->GetInt("MoneyRecource", -1);
    const int left = store->GetInt("TestUnlocker", kPrice);
    EXPECT_LT(money, kMoney) << "something was paid";
    EXPECT_EQ(kMoney - money, kPrice - left) << "every coin paid is off the price";
  }
}

TEST(PadKillTest, AKillWhileTheLastCoinsAreInTheAirLeavesAPadThatUnlocksAtTheNextStart) {
  TempFolder folder;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = Fork([&] {
    std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder.path()).store;
    if (!store) return 2;
    PadGame game(store.get());
    if (!game.LoadPad()) return 3;
    MoneyRecource::Value = 500;
    game.PutPlayer(kOnPad);
    for (int i = 0; i < 40 && game.Pad().unlockPrise() > 0; ++i) game.Frames(1);
    if (game.Pad().DropedItem == 0 || !game.Station().isLocked()) return 4;
    if (!store->Flush()) return 5;
    const char byte = 'r';  // the frame that paid the last step is saved; coins are flying
    if (write(ready[1], &byte, 1) != 1) return 6;
    for (;;) pause();
  });
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child did not pay the price";
  close(ready[0]);
  kill(child, SIGKILL);
  const int status = Reap(child);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;

  std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("TestUnlocker", -1), 0);
  EXPECT_FALSE(store->HasKey("TestShopPrefsKey")) << "the kill came before the unlock";
  EXPECT_EQ(store->GetInt("MoneyRecource", -1), 400);

  PadGame game(store.get());
  ASSERT_TRUE(game.LoadPad());
  game.Frames(1);
  EXPECT_FALSE(game.Station().isLocked());
  EXPECT_TRUE(game.Working());
  EXPECT_EQ(CurrentLevel::Value, 2);
  EXPECT_EQ(MoneyRecource::Value, 400);
}

}  // namespace
