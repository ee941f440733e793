/*
 * Calls the click handlers of the settings menu, mute button and gear directly, then compares the
 * stored preferences with the labels, icons and audio source on show. Each test loads the
 * interface and runs one frame before it looks anything up by path. The sound row and the mute
 * button meet in one stored mute, while the row's own switch is kept under a separate key.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/AudioPlayer.h"
#include "game/ui/MuteBtn.h"
#include "game/ui/Setting.h"
#include "game/ui/SettingBtn.h"
#include "tests/support/TestGame.h"

using namespace engine;
using namespace testing_support;

namespace {

constexpr const char* kMenu = "GameUI/GamePlayPanel/HUD/SettingsMenu";
constexpr const char* kMute = "GameUI/GamePlayPanel/HUD/Mute";

// The shipped interface over a scene with the managers and an audio player.
struct SettingsTest : GameTest {
  bool LoadInterface() {
    return LoadObjects(std::string(kManagers) + R"(, {"template": "GameUI"})");
  }
  // The menu starts folded, yet looking it up by path still finds it, so its handlers can be
  // called without a click on the gear first.
  Setting& Settings() { return Get<Setting>(kMenu); }
  std::string Header(const char* row) {
    return Get<UIText>(std::string(kMenu) + "/" + row + "/Header").text;
  }
  std::string Icon(const char* row) {
    return Get<UIImage>(std::string(kMenu) + "/" + row + "/Icon").sprite;
  }
  // The switches store 0 or 1, so -1 means the key was never written, which tells "off" from
  // "untouched".
  int Stored(const char* key) { return Prefs::GetInt(key, -1); }
};

TEST_F(SettingsTest, AFirstLaunchReadsOnAndOneSoundClickStoresSoundOffAndMuted) {
  ASSERT_TRUE(LoadInterface());
  Frames(1);
  EXPECT_TRUE(Setting::isSoundOn);
  EXPECT_TRUE(Setting::isVibrationOn);
  EXPECT_EQ(Header("Sound"), "SOUND : ON");
  EXPECT_EQ(Header("Vibration"), "VIBRATION : ON");
  EXPECT_FALSE(AudioPlayer::Instance->SettingMute());
  EXPECT_EQ(Get<UIImage>(std::string(kMute) + "/Icon").sprite, "SoundOn");

  Settings().OnSoundClick();
  // The two keys run opposite ways: silence is 0 under Sound but 1 under AudioPlayer.
  EXPECT_EQ(Stored("Sound"), 0);
  EXPECT_EQ(Stored("AudioPlayer"), 1);
  EXPECT_EQ(Header("Sound"), "SOUND : OFF");
  EXPECT_EQ(Icon("Sound"), "SoundOff");
  EXPECT_EQ(Stored("Vibrate"), -1) << "the other switch is not written";
  EXPECT_EQ(Get<UIImage>(std::string(kMute) + "/Icon").sprite, "SoundOff")
      << "the mute button shows the mute the sound row set";
  EXPECT_TRUE(Get<AudioSource>("Managers").mute);
}

TEST_F(SettingsTest, TheMuteButtonFlipsOnlyTheMuteSettingSoTheSoundRowStillReadsOn) {
  ASSERT_TRUE(LoadInterface());
  Frames(1);
  Get<MuteBtn>(kMute).OnClick();
  EXPECT_EQ(Stored("AudioPlayer"), 1);
  EXPECT_EQ(Stored("Sound"), -1);
  EXPECT_EQ(Header("Sound"), "SOUND : ON");
  EXPECT_EQ(Get<UIImage>(std::string(kMute) + "/Icon").sprite, "SoundOff");
  Get<MuteBtn>(kMute).OnClick();
  // Unmuting writes 0 and does not remove the key, so this reads 0 and not -1.
  EXPECT_EQ(Stored("AudioPlayer"), 0);
  EXPECT_EQ(Get<UIImage>(std::string(kMute) + "/Icon").sprite, "SoundOn");
}

TEST_F(SettingsTest, TheSwitchesAreReadBackFromTheStoreOnTheNextLoad) {
  // These must be stored before the load, which is what reads them. The mute icon follows
  // AudioPlayer, so setting Sound alone would not cover it.
  Prefs::SetInt("Vibrate", 0);
  Prefs::SetInt("Sound", 0);
  Prefs::SetInt("AudioPlayer", 1);
  ASSERT_TRUE(LoadInterface());
  Frames(1);
  EXPECT_EQ(Header("Vibration"), "VIBRATION : OFF");
  EXPECT_EQ(Icon("Vibration"), "VibrateOff");
  EXPECT_EQ(Header("Sound"), "SOUND : OFF");
  EXPECT_EQ(Get<UIImage>(std::string(kMute) + "/Icon").sprite, "SoundOff");
  // The click flips the loaded 0 to 1; had the stored value been ignored, the switch would go from
  // on to 0.
  Settings().OnVibrateClick();
  EXPECT_EQ(Stored("Vibrate"), 1);
  EXPECT_EQ(Header("Vibration"), "VIBRATION : ON");
}

TEST_F(SettingsTest, TheGearsMenuStartsFoldedAndEachClickFoldsItTheOtherWay) {
  ASSERT_TRUE(LoadInterface());
  Frames(1);
  GameObject& menu = Find(kMenu);
  EXPECT_FALSE(menu.activeSelf());
  auto& gear = Get<SettingBtn>("GameUI/GamePlayPanel/HUD/Gear");
  gear.OnClick();
  EXPECT_TRUE(menu.activeSelf());
  gear.OnClick();
  EXPECT_FALSE(menu.activeSelf());
}

}  // namespace
