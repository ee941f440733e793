/*
 * Checks the two looping sources that Soundscape drives, music and sea: both follow the mute
 * switch of AudioPlayer without stopping, and Duck lowers the music alone before giving it back.
 * The fixture wires both components on one object and runs a frame before each test.
 */
#include <gtest/gtest.h>

#include "game/core/AudioPlayer.h"
#include "game/core/Soundscape.h"
#include "tests/game/core/AudioFixture.h"

using namespace engine;

namespace {

struct SoundscapeTest : game_test::AudioFixture {
  SoundscapeTest() {
    GameObject& object = world.CreateObject("Managers");
    // Inactive while sources and scores are wired, so that the object goes active only with all
    // its fields set.
    object.SetActive(false);
    player = &object.AddComponent<AudioPlayer>();
    player->audioSource = &object.AddComponent<AudioSource>();
    scape = &object.AddComponent<Soundscape>();
    scape->music = &world.CreateObject("Music", &object.transform()).AddComponent<AudioSource>();
    scape->sea = &world.CreateObject("Sea", &object.transform()).AddComponent<AudioSource>();
    scape->musicScore = "a";  // clips of the library stand in for the rendered scores
    scape->seaScore = "b";
    object.SetActive(true);
    Frames(1);
  }
  AudioPlayer* player;
  Soundscape* scape;
};

TEST_F(SoundscapeTest, LoopsFollowingTheSoundSetting) {
  SoundsEnd();
  ASSERT_TRUE(scape->music->isPlaying());
  ASSERT_TRUE(scape->sea->isPlaying());
  EXPECT_EQ(scape->music->clip, a);
  // ChangeMute flips the setting, so the first pass expects mute and the second expects sound
  // again.
  for (bool muted : {true, false}) {
    player->ChangeMute();
    Frames(1);
    EXPECT_EQ(scape->music->mute, muted);
    EXPECT_EQ(scape->sea->mute, muted);
    EXPECT_TRUE(scape->music->isPlaying());  // silent, it keeps its place in the tune
  }
}

TEST_F(SoundscapeTest, TheMusicDipsUnderAFanfareAndComesBack) {
  const float full = scape->music->volume;
  EXPECT_FLOAT_EQ(full, scape->musicVolume);
  Soundscape::Duck(1);
  Frames(30);
  EXPECT_NEAR(scape->music->volume, full / 3, 0.01f);
  EXPECT_FLOAT_EQ(scape->sea->volume, scape->seaVolume);
  // The dip has to be over by now, with the volume exactly back.
  Frames(60);
  EXPECT_FLOAT_EQ(scape->music->volume, full);
}

}  // namespace
