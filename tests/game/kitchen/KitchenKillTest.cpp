// A game killed while a station takes fish from the backpack and cooks them loses no fish and
// makes none: what the backpack, the station and the rail hold adds up to what there was, at
// whatever frame the kill comes, and the restart shows them all again.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/catching/Fish.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/game/kitchen/KitchenFixture.h"

using namespace engine;
using kitchen_test::Kitchen;

namespace {

constexpr int kFish = 6;

TEST(KitchenKillTest, AGameKilledMidDeliveryOrMidServingKeepsEveryFishOnce) {
  // Frames after the player walked in: during the delivery (a fish every 15 frames), during a
  // cook, during a launch (the dish between the pan and the plate), between dishes.
  for (int killAt : {1, 8, 16, 47, 80, 120, 170, 215, 260}) {
    SCOPED_TRACE("killed after frame " + std::to_string(killAt));
    test::TempFolder folder;
    {
      std::unique_ptr<PrefsStore> disk = test::OpenStore(folder.path());
      ASSERT_TRUE(disk);
      disk->SetString(kitchen_test::kBackpackKey, R"({"Sardine":6})");
      disk->CommitFrame();
      ASSERT_TRUE(disk->Flush());
    }
    int frames[2];
    ASSERT_EQ(pipe(frames), 0);
    const pid_t child = test::Fork([&] {
      PrefsStore::OpenResult disk = PrefsStore::Open(folder.path());
      if (!disk.store) return 2;
      // The killed game's own content folder goes where the test cleans up.
      setenv("TMPDIR", folder.path().c_str(), 1);
      Kitchen game({.store = disk.store.get()});
      if (!game.loaded) return 3;
      // A plate waits at the throw point, so the chef serves as soon as it has cooked.
      game.PlateAt(1).transform().SetPosition(game.Cook().plateThrowPoint->transform().Position());
      game.Enter();
      for (;;) {
        game.Frames(1);
        if (write(frames[1], "f", 1) != 1) return 4;
      }
    });
    close(frames[1]);
    char frame = 0;
    for (int played = 0; played < killAt; ++played)
      ASSERT_EQ(read(frames[0], &frame, 1), 1) << "the game ended by itself";
    kill(child, SIGKILL);
    close(frames[0]);
    const int status = test::Reap(child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    std::unique_ptr<PrefsStore> disk = test::OpenStore(folder.path());
    ASSERT_TRUE(disk);
    Kitchen restarted({.store = disk.get()});
    ASSERT_TRUE(restarted.loaded);
    EXPECT_EQ(restarted.FishHeld(), kFish);
    EXPECT_EQ(restarted.world.FindObjectsOfType<Fish>().size(), size_t(restarted.Stored()))
        << "every fish at the station is back on its pile";
    int filled = 0;
    restarted.Rail().HasFilledPlate(filled);
    EXPECT_EQ(filled, restarted.StoredPlates()) << "every dish served is back on a plate";
  }
}

}  // namespace
