/*
 * Checks that AudioPlayer keeps its mute setting in Prefs and plays overlapping one-shots on one
 * source, and that AnimatorAudioPlayer plays clips by name. The static Play and Stop act on the
 * live player and do nothing without one. Tests count the voices in the audio engine to see what
 * really sounds.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/data/TypeRegistry.h"
#include "engine/prefs/Prefs.h"
#include "game/core/AnimatorAudioPlayer.h"
#include "game/core/AudioPlayer.h"
#include "tests/game/core/AudioFixture.h"

using namespace engine;

namespace {

struct AudioPlayerTest : game_test::AudioFixture {
  // A player on a source of its own, as a scene makes it: the source first, then the player.
  AudioPlayer& MakePlayer() {
    GameObject& object = world.CreateObject("Audio");
    // The object stays inactive until audioSource is set, so the player finds its source when it
    // wakes and can apply the stored mute to it.
    object.SetActive(false);
    AudioSource& source = object.AddComponent<AudioSource>();
    AudioPlayer& player = object.AddComponent<AudioPlayer>();
    player.audioSource = &source;
    object.SetActive(true);
    return player;
  }
  // Only the object goes; the prefs stay, which is how the next player finds the old setting.
  void Restart(GameObject& object) {
    world.Destroy(object);
    Frames(1);
  }
};

TEST_F(AudioPlayerTest, MuteIsStoredAsOneOrZeroAndSurvivesARestart) {
  AudioPlayer& first = MakePlayer();
  EXPECT_FALSE(first.SettingMute());
  EXPECT_FALSE(first.audioSource->mute);

  first.ChangeMute();
  EXPECT_EQ(Prefs::GetInt("AudioPlayer", -1), 1);
  EXPECT_TRUE(first.audioSource->mute);
  Restart(first.gameObject());
  EXPECT_EQ(AudioPlayer::Instance, nullptr);

  AudioPlayer& second = MakePlayer();
  EXPECT_EQ(AudioPlayer::Instance, &second);
  EXPECT_TRUE(second.audioSource->mute);
  second.ChangeMute();
  EXPECT_EQ(Prefs::GetInt("AudioPlayer", -1), 0);
  EXPECT_FALSE(second.audioSource->mute);
}

TEST_F(AudioPlayerTest, OnlyAStoredOneReadsAsMuted) {
  // An empty optional means that the key is absent, which reads as not muted, as do 0, 2 and -1.
  const std::optional<int> stored[] = {std::nullopt, 0, 1, 2, -1};
  const bool muted[] = {false, false, true, false, false};
  AudioPlayer& player = MakePlayer();
  for (size_t i = 0; i < std::size(stored); ++i) {
    if (stored[i])
      Prefs::SetInt("AudioPlayer", *stored[i]);
    else
      Prefs::DeleteKey("AudioPlayer");
    // The same player answers for all cases, so the setting has to be read from the prefs on each
    // call.
    EXPECT_EQ(player.SettingMute(), muted[i]) << "case " << i;
  }
}

TEST_F(AudioPlayerTest, OneShotsOverlapOnTheSourceUntilStopped) {
  AudioPlayer::Play(a);  // no live player yet: nothing happens
  EXPECT_EQ(audio.voiceCount(), 0u);

  AudioPlayer& player = MakePlayer();
  AudioPlayer::Play(a);
  AudioPlayer::Play(b);
  EXPECT_EQ(audio.voiceCount(), 2u);
  EXPECT_TRUE(player.audioSource->isPlaying());
  AudioPlayer::Stop();
  EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST_F(AudioPlayerTest, AnimationEventsPlayByClipNameUnlessMuted) {
  AudioPlayer& player = MakePlayer();
  auto& events = player.gameObject().AddComponent<AnimatorAudioPlayer>();

  // The method is called by its registered name, and the clip "a" is found by name among those the
  // fixture added.
  ASSERT_TRUE(CallMethod(events, "PlayAudio", std::string("a")));
  EXPECT_EQ(audio.voiceCount(), 1u);
  ASSERT_TRUE(CallMethod(events, "StopAudio"));
  EXPECT_FALSE(player.audioSource->isPlaying());

  // This flag belongs to the component and is separate from the stored setting of the player.
  events.mute = true;
  CallMethod(events, "PlayAudio", std::string("a"));
  EXPECT_EQ(audio.voiceCount(), 0u);
}

}  // namespace
