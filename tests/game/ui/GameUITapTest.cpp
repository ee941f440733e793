/*
 * Plays the shipped GameUI template by tapping the screen, so layout, hit testing and the stacking
 * of panels are tested along with the panels' own logic. The fixture loads the managers and the
 * interface and counts game starts; tests turn a widget's path into a screen point and tap there.
 * The start panel is open at first, so tests of what lies beneath tap it away before going on.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/CurrentLevel.h"
#include "game/core/GameStartEvent.h"
#include "game/core/GameUIPanelsManager.h"
#include "game/ui/LevelUpPanel.h"
#include "game/ui/StartPanel.h"
#include "tests/support/TestGame.h"

using namespace engine;
using namespace testing_support;

namespace {

// The shipped interface played with a finger: taps land on the middle of widgets as the
// canvas lays them out on the screen.
struct GameUITapTest : GameTest {
  GameUITapTest() {
    EXPECT_TRUE(LoadObjects(std::string(kManagers) + R"(, {"template": "GameUI"})"));
    GameStartEvent::Register([this] { ++starts; });
    Frames(1);
  }
  // The canvas is laid out before the rectangle is read, since a widget just shown may still have
  // old bounds. The path must lead to an object with a UIImage.
  vec2 Middle(const std::string& path) {
    Get<Canvas>("GameUI").Layout();
    return Get<UIImage>("GameUI/" + path).rect().center();
  }
  void TapOn(const std::string& path) { Tap(Middle(path)); }

  int starts = 0;
};

TEST_F(GameUITapTest, TheStartPanelHoldsThePlayerUntilTheTapThatStartsTheGame) {
  EXPECT_TRUE(Get<StartPanel>("GameUI/StartPanel").IsActive());
  EXPECT_TRUE(GameUIPanelsManager::IsAnyPanelActive());
  TapOn("StartPanel/Content/TapButton");
  EXPECT_FALSE(Find("GameUI/StartPanel/Content").activeSelf());
  EXPECT_FALSE(GameUIPanelsManager::IsAnyPanelActive());
  EXPECT_EQ(starts, 1);
}

TEST_F(GameUITapTest, TheGearFoldsTheMenuWhoseSoundRowFlipsBothKeys) {
  TapOn("StartPanel/Content");
  const std::string menu = "GamePlayPanel/HUD/SettingsMenu";
  TapOn("GamePlayPanel/HUD/Gear");
  ASSERT_TRUE(Find("GameUI/" + menu).activeSelf());
  TapOn(menu + "/Sound/Icon");  // the icon passes the tap to its row
  // With the sound off the keys hold opposite values, 0 under "Sound" and 1 under "AudioPlayer".
  // The default of -1 tells a key never written from a stored 0.
  EXPECT_EQ(Prefs::GetInt("Sound", -1), 0);
  EXPECT_EQ(Prefs::GetInt("AudioPlayer", -1), 1);
  EXPECT_EQ(Get<UIText>("GameUI/" + menu + "/Sound/Header").text, "SOUND : OFF");
  TapOn("GamePlayPanel/HUD/Gear");
  EXPECT_FALSE(Find("GameUI/" + menu).activeSelf());
}

TEST_F(GameUITapTest, ALevelUpOpensItsPanelAndContinueClosesItWithItsClosingClip) {
  TapOn("StartPanel/Content");
  CurrentLevel::Value = 2;
  Frames(30);  // the window pops up
  ASSERT_TRUE(Get<LevelUpPanel>("GameUI/LevelUpPanel").IsActive());
  TapOn("LevelUpPanel/Content/Window/Body/Continue");
  // The tap starts the closing clip, and the panel counts as active until that is over; 20 frames,
  // a third of a second, cover it.
  EXPECT_TRUE(Get<LevelUpPanel>("GameUI/LevelUpPanel").IsActive()) << "closing";
  Frames(20);
  EXPECT_FALSE(Get<LevelUpPanel>("GameUI/LevelUpPanel").IsActive());
  EXPECT_FALSE(Find("GameUI/LevelUpPanel/Content").activeSelf());
  EXPECT_FALSE(GameUIPanelsManager::IsAnyPanelActive());
}

// The same tap opens the menu when no panel lies over the gear, so a menu still folded means the
// panel took the tap.
TEST_F(GameUITapTest, AnOpenPanelKeepsTapsOffTheHudBelowIt) {
  TapOn("StartPanel/Content");
  CurrentLevel::Value = 2;
  Frames(30);
  TapOn("GamePlayPanel/HUD/Gear");  // under the level-up panel's dimmed screen
  EXPECT_FALSE(Find("GameUI/GamePlayPanel/HUD/SettingsMenu").activeSelf());
}

}  // namespace
