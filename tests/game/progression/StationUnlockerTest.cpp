// Pay pads and the stations they sell: the quickening payments, the stored price left, the coin
// stream, the unlock with its sound and level rise, who may pay, and how a station shows itself
// by level and by the tutorial's hiding.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "tests/game/progression/PadFixture.h"

using namespace engine;
using namespace progression_test;

namespace {

struct StationUnlockerTest : ::testing::Test, PadGame {};

TEST_F(StationUnlockerTest, AFullPriceOfAHundredPaysQuickeningStepsAndUnlocksWhenTheLastCoinLands) {
  ASSERT_TRUE(LoadPad());
  MoneyRecource::Value = 1000;
  WatchPayments();
  PutPlayer(kOnPad);
  Frames(2);  // the enter, then the first stay report: a step comes at every third
  EXPECT_TRUE(Unlocking());
  for (int i = 0; i < 30 && Pad().unlockPrise() > 0; ++i) Frames(1);
  EXPECT_EQ(paid, (std::vector<int>{11, 13, 14, 16, 17, 19, 10}));
  EXPECT_EQ(Prefs::GetInt("TestUnlocker", -1), 0);
  EXPECT_EQ(Pad().DropedItem, 7) << "seven coins in the air";
  EXPECT_FALSE(Find("Station/Locked/Pad/Content/Board/Price").activeSelf()) << "paid: no price";

  while (Pad().DropedItem > 1) {
    Frames(1);
    ASSERT_TRUE(Station().isLocked()) << "unlocked before the last coin landed";
  }
  UntilLanded();
  EXPECT_FALSE(Station().isLocked());
  EXPECT_EQ(Prefs::GetInt("TestShopPrefsKey", -1), 1);
  EXPECT_TRUE(Working());
  EXPECT_FALSE(LockedShown());
  EXPECT_EQ(CurrentLevel::Value, 2);
  EXPECT_FALSE(Unlocking());
  EXPECT_EQ(MoneyRecource::Value, 900);
}

TEST_F(StationUnlockerTest,
       TwentyFiveMoneyPaysElevenThirteenAndOneAndTheRestIsStoredAcrossARestart) {
  ASSERT_TRUE(LoadPad());
  MoneyRecource::Value = 25;
  WatchPayments();
  PutPlayer(kOnPad);
  Frames(40);
  EXPECT_EQ(paid, (std::vector<int>{11, 13, 1}));
  EXPECT_EQ(Pad().unlockPrise(), 75);
  EXPECT_FALSE(Unlocking()) << "no money: standing on the pad pays nothing";
  EXPECT_EQ(Get<UIText>("Station/Locked/Pad/Content/Board/Price").text, "75");
  EXPECT_NEAR(Get<UIImage>("Station/Locked/Pad/Content/Board/Bar/Fill").fillAmount, 0.25f, 0.05f);

  ASSERT_TRUE(LoadPad());  // the same store: a restart
  EXPECT_EQ(Pad().unlockPrise(), 75);
  EXPECT_EQ(Get<UIText>("Station/Locked/Pad/Content/Board/Price").text, "75");
  EXPECT_FLOAT_EQ(Get<UIImage>("Station/Locked/Pad/Content/Board/Bar/Fill").fillAmount, 0.25f);
  EXPECT_TRUE(Station().isLocked());
}

TEST_F(StationUnlockerTest, LeavingAndComingBackStartsAgainAtTheSmallestStep) {
  ASSERT_TRUE(LoadPad(PadScene(R"(, "maxUnlockPrise": 1000)")));
  MoneyRecource::Value = 1000;
  WatchPayments();
  PutPlayer(kOnPad);
  Frames(10);  // the enter and nine stays
  PutPlayer(kAway);
  Frames(3);
  PutPlayer(kOnPad);
  Frames(10);
  EXPECT_EQ(paid, (std::vector<int>{11, 13, 14, 11, 13, 14}));
}

TEST_F(StationUnlockerTest, AFingerOnTheScreenStopsThePaymentsAtOnce) {
  ASSERT_TRUE(LoadPad());
  MoneyRecource::Value = 1000;
  PutPlayer(kOnPad);
  Frames(3);
  ASSERT_TRUE(Unlocking());
  Script("1 down 360 640");
  Frames(1);  // the touch is told in this frame's Update, after its physics step
  const int left = Pad().unlockPrise();
  Frames(12);
  EXPECT_FALSE(Unlocking());
  EXPECT_EQ(Pad().unlockPrise(), left);
  Script("1 up");
  Frames(4);
  EXPECT_TRUE(Unlocking());
  EXPECT_LT(Pad().unlockPrise(), left);
}

// The mended fault: the pad acts for the player's first collider alone. A customer, the
// player's catch range (a sphere on the player) and a second player-tagged collider pay
// nothing and add nothing to the rate.
TEST_F(StationUnlockerTest, OnlyThePlayersFirstColliderOnThePadPays) {
  ASSERT_TRUE(LoadPad(PadScene("", "", R"(,
    {"name": "Customer", "position": [0, 0, 0], "components": [{"type": "KinematicBody"},
      {"type": "SphereCollider", "fields": {"radius": 0.4}}]},
    {"name": "Second", "tag": "Player", "position": [0, 0, 8], "components": [
      {"type": "KinematicBody"}, {"type": "SphereCollider", "fields": {"radius": 0.4}}]})")));
  MoneyRecource::Value = 1000;
  WatchPayments();
  PutPlayer({0, 0, 2.6f});  // the catch range reaches the pad, the player does not
  Frames(12);
  EXPECT_TRUE(paid.empty()) << "a customer and the catch range pay nothing";
  EXPECT_FALSE(Pad().isAreaIncreasd);

  PutPlayer(kOnPad);
  Find("Second").transform().SetPosition(kOnPad);
  Frames(10);
  EXPECT_EQ(paid, (std::vector<int>{11, 13, 14})) << "one step every third physics step";
}

TEST_F(StationUnlockerTest, BuyingAChefStationAtLevelFourGivesLevelFiveAndOneSound) {
  Prefs::SetInt("Level Resource", 4);
  ASSERT_TRUE(LoadPad());
  audio.CountClips();
  BuyWith(500);
  EXPECT_EQ(CurrentLevel::Value, 5);
  EXPECT_EQ(Prefs::GetInt("Level Resource", 0), 5);
  EXPECT_EQ(Heard("StationUnlocked"), 1) << "the unlock sound, once";
  EXPECT_GT(Heard("CoinToPad"), 1) << "each coin is heard landing";
  Frames(30);
  EXPECT_EQ(CurrentLevel::Value, 5) << "an unlocked pad is inert";
}

TEST_F(StationUnlockerTest, ABoughtStationStaysUnlockedAcrossARestartWithoutRaisingTheLevelAgain) {
  ASSERT_TRUE(LoadPad());
  BuyWith(500);
  ASSERT_EQ(CurrentLevel::Value, 2);
  ASSERT_TRUE(LoadPad());
  Frames(3);
  EXPECT_TRUE(Working());
  EXPECT_FALSE(LockedShown());
  EXPECT_EQ(CurrentLevel::Value, 2);
}

// How a station shows itself: as the scene has it below its required level, then locked or
// unlocked; a locked station the tutorial hides shows neither look.
TEST_F(StationUnlockerTest, AStationShowsItselfFromItsRequiredLevelOnUnlessTheTutorialHidesIt) {
  // The scene shows the locked look and hides the working one.
  ASSERT_TRUE(LoadPad(PadScene("", R"(, "requiredLevel": 3)")));
  EXPECT_TRUE(LockedShown());
  Find("Station/Locked").SetActive(false);  // as a scene might have it below the level
  CurrentLevel::Value = 2;
  EXPECT_FALSE(LockedShown()) << "level 2: left as it was";
  EXPECT_FALSE(Working());
  CurrentLevel::Value = 3;
  EXPECT_TRUE(LockedShown()) << "level 3: the locked look";
  EXPECT_FALSE(Working());

  Station().hideUnlocker = true;
  CurrentLevel::Value = 4;
  EXPECT_FALSE(LockedShown()) << "hidden by the tutorial";
  EXPECT_FALSE(Working());
  Station().hideUnlocker = false;
  CurrentLevel::Value = 4;
  EXPECT_TRUE(LockedShown());
}

// The mended fault: the game ended while the last coins were in the air. The price left is 0
// but the station is locked; the pad unlocks it a frame after it starts, and only once.
TEST_F(StationUnlockerTest, APaidPadWhoseStationIsStillLockedUnlocksItOnceAtTheNextStart) {
  Prefs::SetInt("TestUnlocker", 0);
  ASSERT_TRUE(LoadPad());
  Frames(1);
  EXPECT_FALSE(Station().isLocked());
  EXPECT_TRUE(Working());
  EXPECT_EQ(CurrentLevel::Value, 2);
  ASSERT_TRUE(LoadPad());
  Frames(3);
  EXPECT_EQ(CurrentLevel::Value, 2) << "a second start raises nothing";
}

TEST_F(StationUnlockerTest, APadSwitchedOffWithItsLastCoinsInTheAirUnlocksWhenItIsBack) {
  ASSERT_TRUE(LoadPad());
  MoneyRecource::Value = 500;
  PutPlayer(kOnPad);
  for (int i = 0; i < 30 && Pad().unlockPrise() > 0; ++i) Frames(1);
  ASSERT_GT(Pad().DropedItem, 0);
  Find("Station/Locked").SetActive(false);  // the coins' routines end with it
  Frames(40);
  EXPECT_TRUE(Station().isLocked());
  EXPECT_EQ(Pad().DropedItem, 0);
  Find("Station/Locked").SetActive(true);
  Frames(2);
  EXPECT_FALSE(Station().isLocked());
  EXPECT_EQ(CurrentLevel::Value, 2);
}

TEST_F(StationUnlockerTest, CoinsFlyFromThePlayerToThePadAndAreKeptForTheNextFlights) {
  ASSERT_TRUE(LoadPad(PadScene(R"(, "maxUnlockPrise": 100000)")));
  MoneyRecource::Value = 100000;
  PutPlayer(kOnPad + vec3(0.6f, 0, 0));
  Frames(4);
  Transform& pad = Find("Station/Locked/Pad").transform();
  ASSERT_EQ(pad.ChildCount(), 4u);  // mat, ring, content and the first coin
  Transform& coin = pad.GetChild(3);
  EXPECT_GT(coin.Position().y, 0.f) << "rising on its arc";
  Frames(26);
  EXPECT_GE(pad.ChildCount(), 12u) << "a coin every three frames, in the air for half a second";
  const size_t made = pad.ChildCount();
  Frames(60);
  EXPECT_EQ(pad.ChildCount(), made) << "landed coins fly again";
}

}  // namespace
