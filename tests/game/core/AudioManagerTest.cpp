/*
 * Checks how AudioManager hands out pooled sources, filters and dims positional sounds by the
 * listener's area, and how the HyperAudioEvent types choose clips and play through it. Sounds go
 * through the static PlayClip to the live instance, which keeps a child object with an
 * AudioSourcePool for a clip type once that type has been played. Tests look into those pools to
 * see whether a source was added or reused, so it matters how many frames pass between two plays:
 * the fixture's clips end within ten.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "game/core/AudioManager.h"
#include "game/core/HyperAudioEvent.h"
#include "game/dev/AudioTest.h"
#include "tests/game/core/AudioFixture.h"

using namespace engine;

namespace {

// A manager whose listener stands at (10, 5, 20) with an area 4 wide and 2 deep.
struct AudioManagerTest : game_test::AudioFixture {
  AudioManagerTest() { manager.ListenerArea = {4, 2}; }
  // Goes through the static instance, not the manager member, because some tests have destroyed
  // that manager already and may have made another. The frame lets the destruction finish before
  // the base fixture resets the audio library.
  ~AudioManagerTest() override {
    if (AudioManager::instance) world.Destroy(AudioManager::instance->gameObject());
    Frames(1);
  }
  AudioListener& MakeEars() {
    auto& ears = world.CreateObject("Ears").AddComponent<AudioListener>();
    ears.transform().SetPosition({10, 5, 20});
    return ears;
  }

  // Returns null until a sound of that type has been played, which tests use to show that a type
  // was not touched.
  AudioSourcePool* Pool(std::string_view name) {
    for (Transform* child : manager.transform().Children())
      if (child->gameObject().name() == name)
        return child->gameObject().GetComponent<AudioSourcePool>();
    return nullptr;
  }
  AudioSource* Play(const Clip& clip, bool loop = false) {
    return AudioManager::PlayClip(clip, ClipType::sfx, 1, loop);
  }

  // Declared before the manager so that a listener is already there when the manager is created.
  AudioListener& ears = MakeEars();
  AudioManager& manager = world.CreateObject("Audio").AddComponent<AudioManager>();
};

TEST_F(AudioManagerTest, BusySourcesAreNotSharedAndEndedOnesAreReusedOldestFirst) {
  AudioSource* first = Play(a);
  AudioSource* second = Play(b);
  ASSERT_NE(first, second);
  AudioSourcePool* sfx = Pool("sfx");
  ASSERT_NE(sfx, nullptr);
  EXPECT_EQ(sfx->AllSource.size(), 2u);
  EXPECT_EQ(Pool("music"), nullptr);

  SoundsEnd();
  // Both clips have ended and both sources are free, so this shows the order of reuse as well as
  // the reuse itself.
  EXPECT_EQ(Play(c), first);
  EXPECT_EQ(first->clip, c);
  EXPECT_EQ(sfx->AllSource.size(), 2u);

  AudioManager::PlayClip(a, ClipType::music, 1, false);
  ASSERT_NE(Pool("music"), nullptr);
  EXPECT_EQ(sfx->AllSource.size(), 2u);
}

TEST_F(AudioManagerTest, OnlyALoopingSourceIsStoppedAndFreed) {
  AudioSource* once = Play(a);
  AudioManager::StopSource(ClipType::sfx, *once);
  EXPECT_TRUE(once->isPlaying());

  AudioSource* looping = Play(b, true);
  // Twenty frames of 1/60 s are 0.33 s, more than three lengths of the clip.
  Frames(20);  // past the clip's end: it starts over
  EXPECT_TRUE(looping->isPlaying());
  AudioManager::StopSource(ClipType::sfx, *looping);
  EXPECT_FALSE(looping->isPlaying());
  // The first source has long ended too, yet the one just stopped is handed out.
  EXPECT_EQ(Play(c), looping);
  EXPECT_EQ(Pool("sfx")->AllSource.size(), 2u);
}

TEST_F(AudioManagerTest, PositionalSoundsPlayOnlyStrictlyInsideTheListenersAreaQuieterFarOff) {
  // The volume falls with the share of the half width covered. At 1.9 of 2 to the side that share
  // is 0.95, so 1 - 0.75 * 0.95 = 0.2875 of the 0.8 asked, which is 0.23. The depth share there,
  // 0.9 of 1, would give 0.26 and does not decide.
  struct Case {
    vec3 pos;
    bool inside;
    float volume;  // of 0.8 asked
  } cases[] = {
      {{10, 5, 20}, true, 0.8f},           // at the listener
      {{11, 0, 20}, true, 0.5f},           // halfway to the side: 1 - 0.75 / 2 of it
      {{11.9f, -50, 20.9f}, true, 0.23f},  // near the edge; height does not count
      {{8.1f, 5, 19.1f}, true, 0.23f},
      {{12, 5, 20}, false, 0},  // on the edge
      {{10, 5, 21}, false, 0},
      {{30, 5, 20}, false, 0},
      {{10, 5, -20}, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(manager.IsInArea(c.pos), c.inside) << c.pos.x << "," << c.pos.z;
    AudioSource* source = AudioManager::PlayClip(a, ClipType::sfx, c.pos, 0.8f, false);
    // Outside the area the caller gets null, not a silent source, so callers have to check the
    // result before using it.
    ASSERT_EQ(source != nullptr, c.inside) << c.pos.x << "," << c.pos.z;
    if (source) {
      EXPECT_NEAR(source->volume, c.volume, 0.005f) << c.pos.x << "," << c.pos.z;
    }
  }
}

TEST_F(AudioManagerTest, WithoutAListenerNothingIsInTheArea) {
  world.Destroy(ears.gameObject());
  // The old manager has to go as well, since a new one removes itself while another is live.
  world.Destroy(manager.gameObject());
  Frames(1);
  AudioManager& other = world.CreateObject("Audio 2").AddComponent<AudioManager>();
  EXPECT_FALSE(other.IsInArea({10, 5, 20}));
  EXPECT_EQ(AudioManager::PlayClip(a, ClipType::sfx, vec3(10, 5, 20), 1, false), nullptr);
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItselfAndNoneLivePlaysNothing) {
  GameObject& second = world.CreateObject("Second");
  second.AddComponent<AudioManager>();
  EXPECT_EQ(AudioManager::instance, &manager);
  // The second object is marked at once, without a frame passing, and the first manager stays the
  // instance.
  EXPECT_TRUE(second.IsDestroying());

  world.Destroy(manager.gameObject());
  Frames(1);
  EXPECT_EQ(AudioManager::instance, nullptr);
  EXPECT_EQ(Play(a), nullptr);
  EXPECT_EQ(AudioManager::PlayClip(a, ClipType::sfx, vec3(10, 5, 20), 1, false), nullptr);
}

TEST_F(AudioManagerTest, EachPoolLogsItsFreeSourcesEveryFrame) {
  Play(a);
  Play(b);
  // A third source is made because the first two are busy, and stopping its loop leaves one free
  // of three.
  AudioManager::StopSource(ClipType::sfx, *Play(c, true));
  files.TakeLog();
  // Two frames are 0.033 s, so the 0.1 s clips still play and the free count stays at 1.
  Frames(2);
  EXPECT_EQ(files.TakeLog(),
            (std::vector<std::string>{"sfx pool: 1 free sources", "sfx pool: 1 free sources"}));
}

TEST_F(AudioManagerTest, SequencedEventsGoThroughTheirClipsInTurn) {
  HyperAudioEvent_Sequenced event;
  event.clips = {a, b, c};
  std::vector<Clip> played;
  // Five picks from three clips run past the end, so the fourth has to start over at the first
  // clip.
  for (int i = 0; i < 5; ++i) played.push_back(event.GetClip());
  EXPECT_EQ(played, (std::vector<Clip>{a, b, c, a, b}));
  EXPECT_EQ(HyperAudioEvent_Sequenced{}.GetClip(), nullptr);
}

TEST_F(AudioManagerTest, RandomEventsPickEveryClipAndOnlyTheirClips) {
  HyperAudioEvent_Random event;
  event.clips = {a, b, c};
  std::set<Clip> picked;
  // With even picks, the chance that 200 draws miss one of three clips is about 3 * (2/3)^200, far
  // too small to fail by luck.
  for (int i = 0; i < 200; ++i) picked.insert(event.GetClip());
  EXPECT_EQ(picked, (std::set<Clip>{a, b, c}));
  EXPECT_EQ(HyperAudioEvent_Random{}.GetClip(), nullptr);
}

TEST_F(AudioManagerTest, AnEventPlaysInItsPoolAtAVolumeWithinItsRange) {
  HyperAudioEvent_Simple event;
  event.clip = a;
  event.clipType = ClipType::music;
  event.volumeRange = {0.2f, 0.4f};
  // No frame passes between the plays, so no source is freed and the pool grows to 20; the sound
  // out of the area must leave that number unchanged.
  for (int i = 0; i < 20; ++i) event.PlayClip();
  for (auto& source : Pool("music")->AllSource) {
    EXPECT_GE(source->volume, 0.2f);
    EXPECT_LE(source->volume, 0.4f);
    EXPECT_FALSE(source->loop);
  }
  EXPECT_EQ(Pool("sfx"), nullptr);
  event.PlayClip(vec3(50, 0, 0));  // out of the area
  EXPECT_EQ(Pool("music")->AllSource.size(), 20u);
}

// The loop's source, once stopped, goes back to the pool and may carry another sound: the loop
// event must then leave that sound alone.
TEST_F(AudioManagerTest, ALoopEventLeavesItsOldSourceAloneOnceItCarriesAnotherSound) {
  HyperAudioEvent_loop loop;
  loop.clip = a;
  loop.PlayClip();
  AudioSource* source = Pool("sfx")->AllSource.front().Get();
  EXPECT_TRUE(source->loop);
  loop.SetVolume(0.5f);
  EXPECT_EQ(source->volume, 0.5f);

  loop.StopAudio();
  EXPECT_EQ(Play(b, true), source);
  // Neither call may reach the source now: it keeps playing at the volume of 1 that Play asked
  // for.
  loop.SetVolume(0.1f);
  loop.StopAudio();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->volume, 1);
}

TEST_F(AudioManagerTest, TheBenchKeysPlayStopAndTurnTheLoop) {
  HyperAudioEvent_Simple once;
  once.clip = a;
  HyperAudioEvent_loop loop;
  loop.clip = b;
  loop.volumeRange = {0.5f, 0.5f};
  GameObject& bench = world.CreateObject("Bench");
  auto& test = bench.AddComponent<AudioTest>();
  test.audioevent = &once;
  test.Loop = &loop;
  test.Volume = 0.5f;

  Press(Key::Space);
  Press(Key::B);
  // The loop was started last, so its source is the newest in the pool; the check on the clip
  // guards that assumption.
  AudioSource* looping = Pool("sfx")->AllSource.back().Get();
  ASSERT_EQ(looping->clip, b);
  // Four steps of 0.1 lead from 0.5 to 0.9. Of the next two, the second is cut off at 1, and of
  // the twelve steps down ten reach 0 and two are cut off there.
  for (int i = 0; i < 4; ++i) Press(Key::UpArrow);
  EXPECT_FLOAT_EQ(test.Volume, 0.9f);
  Press(Key::UpArrow);
  Press(Key::UpArrow);
  EXPECT_FLOAT_EQ(test.Volume, 1);
  EXPECT_FLOAT_EQ(looping->volume, 1);
  for (int i = 0; i < 12; ++i) Press(Key::DownArrow);
  EXPECT_FLOAT_EQ(looping->volume, 0);
  Press(Key::N);
  EXPECT_FALSE(looping->isPlaying());
}

// Sound events as asset files name them.
TEST_F(AudioManagerTest, SoundEventsLoadFromTheirFiles) {
  // The clip names resolve to the clips the fixture put in the audio library, and the order in the
  // file, c before a, is the order of play.
  files.Write("data/Steps.json", R"({"type": "HyperAudioEvent_Sequenced", "fields": {
    "clipType": "music", "volumeRange": [0.1, 0.3], "clips": ["c", "a"]}})");
  auto* steps = Assets::Find<HyperAudioEvent_Sequenced>("Steps");
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(steps->clipType, ClipType::music);
  EXPECT_EQ(steps->GetClip(), c);
  EXPECT_EQ(steps->GetClip(), a);
}

}  // namespace
