// The backpack's feedback over the player: the full sign follows the counts, a fish icon pops out
// for every fish added, and the backpack bounces when items leave it.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/UIImage.h"
#include "game/catching/PlayerFishCatcher.h"
#include "game/inventory/CollectItemUI.h"
#include "game/inventory/Inventory.h"
#include "game/player/PlayerUIManager.h"
#include "tests/support/TestGame.h"

using namespace engine;

namespace {

struct PlayerUIManagerTest : ::testing::Test, testing_support::TestGame {
  // Joins the managers' objects and the Player template into one list. It is a method and not the
  // fixture's constructor because one test has to write a save and start counting sounds before
  // the player loads.
  bool Open() {
    return LoadObjects(std::string(testing_support::kManagers) + R"(, {"template": "Player"})");
  }
  Inventory& Backpack() { return Get<Inventory>("Player"); }
  AnimationPlayer& Sign() { return Get<AnimationPlayer>("Player/Overhead"); }
  AnimationPlayer& Bag() { return Get<AnimationPlayer>("Player/Model/Rig/Torso/Backpack"); }
  PlayerUIManager& Board() { return Get<PlayerUIManager>("Player/Overhead"); }
  Transform& Icons() { return Find("Player/Overhead/Icons").transform(); }
  // Lets a clip that is playing reach its end.
  void Settle() { Seconds(0.5f); }
};

// The counts run 9, 10, then 8 and 7 against ten slots. The sign and its sound answer the step
// from free to full and the step back, not each change of the count.
TEST_F(PlayerUIManagerTest, TheSignGoesUpOnceWhenTheLastSlotFillsAndDownOnceWhenOneLeaves) {
  ASSERT_TRUE(Open());
  Frames(1);
  audio.CountClips();
  Backpack().Add("Sardine", 9);
  EXPECT_FALSE(Sign().isPlaying()) << "one slot is still free";
  Backpack().Add("Sardine", 1);
  EXPECT_TRUE(Sign().IsPlaying("MaxPopUp"));
  EXPECT_TRUE(Board().IsMaxOpen());
  EXPECT_EQ(Heard("BackpackFull"), 1);
  // Without this wait the pop-up clip could still be running, and the later check that nothing
  // plays would fail for the wrong reason.
  Settle();
  EXPECT_TRUE(Find("Player/Overhead/Max").activeSelf()) << "the sign stays up";
  Backpack().Add("Mackerel", 1);
  EXPECT_FALSE(Sign().isPlaying()) << "still full: nothing again";
  EXPECT_EQ(Heard("BackpackFull"), 1);

  // Ten sardines less two leave eight, so there is room again and the sign goes down. The next
  // removal starts with the sign already down.
  Backpack().Remove("Sardine", 2);
  EXPECT_TRUE(Sign().IsPlaying("MaxPopDown"));
  EXPECT_FALSE(Board().IsMaxOpen());
  Settle();
  EXPECT_FALSE(Find("Player/Overhead/Max").activeSelf());
  Backpack().Remove("Sardine", 1);
  EXPECT_FALSE(Sign().isPlaying()) << "still room: nothing again";
}

// The sign is worked out again when a count changes, not when the capacity does. With places lent
// to a full backpack it stays up, and the eleventh sardine, an addition, is what brings it down.
TEST_F(PlayerUIManagerTest, MoreCapacityLeavesTheSignUpUntilACountChanges) {
  ASSERT_TRUE(Open());
  Frames(1);
  Backpack().Add("Sardine", 10);
  Settle();
  Backpack().SetTemporaryCapacity(4);
  EXPECT_TRUE(Board().IsMaxOpen());
  EXPECT_FALSE(Sign().isPlaying());
  Backpack().Add("Sardine", 1);
  EXPECT_TRUE(Sign().IsPlaying("MaxPopDown"));
}

TEST_F(PlayerUIManagerTest, AFishThatComesByWhileFullBouncesTheSign) {
  ASSERT_TRUE(Open());
  Frames(1);
  PlayerFishCatcher& catcher = Get<PlayerFishCatcher>("Player/PlayerCatcher");
  // The event is raised by hand, so no fish has to swim into the catcher. The same call is made
  // with an empty and with a full backpack, which leaves the count as the one difference between
  // them.
  catcher.CatchableEnterEvent.Raise();
  EXPECT_FALSE(Sign().isPlaying()) << "room in the backpack: the fish will be caught";
  Backpack().Add("Sardine", 10);
  Settle();
  catcher.CatchableEnterEvent.Raise();
  EXPECT_TRUE(Sign().IsPlaying("MaxBounce"));
}

TEST_F(PlayerUIManagerTest, ABackpackLoadedFullShowsTheSignFromTheStart) {
  // The save has to be in the store before Open, because the backpack takes its contents from it
  // as the player loads.
  store->SetString("PlayerBackpack", R"({"Tuna":10})");
  // Counting starts before the load here, so a sound played during the start itself would be
  // caught too.
  audio.CountClips();
  ASSERT_TRUE(Open());
  Frames(1);
  EXPECT_TRUE(Board().IsMaxOpen());
  EXPECT_TRUE(Sign().IsPlaying("MaxPopUp"));
  EXPECT_EQ(Heard("BackpackFull"), 0) << "nothing happened: the game only started";
}

// The checks fall at 0.45 s and 0.55 s, on both sides of the half second. Two more seconds make
// 2.55 s, just past the 2.5 s at which icons shown at 0.5 s are gone.
TEST_F(PlayerUIManagerTest, EveryFishAddedPopsItsIconHalfASecondLater) {
  ASSERT_TRUE(Open());
  Frames(1);
  Backpack().Add("Tuna", 1);
  Backpack().Add("Snapper", 1);
  Seconds(0.45f);
  EXPECT_EQ(Icons().Children().size(), 0u);
  Seconds(0.1f);
  ASSERT_EQ(Icons().Children().size(), 2u) << "two fish, two icons, together";
  const char* sprites[] = {"Icon_Tuna", "Icon_Snapper"};
  // The icons stand under their parent in the order the fish were added, so the index picks the
  // matching sprite name.
  for (size_t i = 0; i < 2; ++i) {
    GameObject& icon = Icons().GetChild(i).gameObject();
    EXPECT_EQ(icon.GetComponent<CollectItemUI>()->itemIcon->sprite, sprites[i]);
  }
  Seconds(2);
  EXPECT_EQ(Icons().Children().size(), 0u) << "each goes after 2 s";
}

TEST_F(PlayerUIManagerTest, TheBackpackBouncesOnceWheneverItemsLeaveIt) {
  ASSERT_TRUE(Open());
  Frames(1);
  Backpack().Add("Sardine", 4);
  EXPECT_FALSE(Bag().isPlaying()) << "adding is the catcher's bounce, when the fish lands";
  Backpack().Remove("Sardine", 3);
  EXPECT_TRUE(Bag().IsPlaying("BackPackBounce"));
  Settle();
  // One sardine is left of the four. Asking for five takes none of them, not the one that is
  // there, which is why the removal of one below still finds it and bounces the bag.
  Backpack().Remove("Sardine", 5);
  EXPECT_FALSE(Bag().isPlaying()) << "a removal that takes nothing";
  Backpack().Remove("Sardine", 1);
  EXPECT_TRUE(Bag().IsPlaying("BackPackBounce"));
}

}  // namespace
