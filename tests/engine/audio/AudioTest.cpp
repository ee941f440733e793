/*
 * Drives an audio mixer through whole world frames and judges it by what reaches a fake output
 * device. Sources start sounds, a frame mixes them, the device keeps that mix, and the checks read
 * its peak, the mixer's voice count and the captured log. Sounds advance with the frames, so
 * durations are counted in frames and loudness in sums of sample values. The last test needs no
 * world or mixer: it looks at the samples of synthesised clips directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/data/EngineSystems.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Keeps what it is given, a frame at a time.
class FrameRecorder final : public AudioDevice {
 public:
  int sampleRate() const override { return 1000; }
  // Replaces the previous frame's samples instead of adding to them, so Peak() speaks for the
  // latest mix alone. The samples are copied out because a span owns nothing.
  void Write(std::span<const float> samples) override {
    last.assign(samples.begin(), samples.end());
  }
  float Peak() const {
    float peak = 0;
    for (float s : last) peak = std::max(peak, std::abs(s));
    return peak;
  }
  std::vector<float> last;  // the last frame's mix
};

// Frames of 1/8 s, the device at 1000 samples a second, and a steady 0.4 beep of 0.5 s: a frame
// mixes 125 samples and the beep lasts four frames.
class AudioTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.125f;

  // The members below are initialised before this body runs, so the source joins the world before
  // the audio systems do and still has to work with them. The raw device pointer is taken before
  // the move, which empties the unique_ptr; from then on the recorder belongs to the systems.
  AudioTest() {
    auto recording = std::make_unique<FrameRecorder>();
    device = recording.get();
    mixer = &AddEngineSystems(world, {.audioDevice = std::move(recording)}).audio;
    world.CreateObject("Ears").AddComponent<AudioListener>();
    source.clip = beep;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kStep);
  }

  // Declared ahead of source, whose initialiser creates an object in it. Members are destroyed in
  // reverse order, so the world also outlives the references into it.
  World world;
  FrameRecorder* device;
  AudioMixer* mixer;
  std::shared_ptr<const AudioClip> beep =
      std::make_shared<const AudioClip>("beep", 1000, std::vector<float>(500, 0.4f));
  AudioSource& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
  Lines log;
  // Declared after log, so at teardown it goes first, while the vector it appends to still exists.
  LogSink::Scoped capture{[this](std::string_view line) { log.emplace_back(line); }};
};

TEST_F(AudioTest, OneShotsOverlapOnOneSource) {
  source.PlayOneShot(beep);
  source.PlayOneShot(beep);
  // The volume argument scales this shot alone: 0.4 + 0.4 + 0.5 * 0.4 makes the 1.0 expected
  // below.
  source.PlayOneShot(beep, 0.5f);
  Frames(1);
  EXPECT_EQ(mixer->voiceCount(), 3u);
  EXPECT_NEAR(device->Peak(), AudioMixer::kCeiling, 1e-5f);  // 1.0 together, held under it
  source.Play();
  Frames(1);
  EXPECT_EQ(mixer->voiceCount(), 4u) << "the clip plays beside the one-shots";
  source.Play();
  EXPECT_EQ(mixer->voiceCount(), 4u) << "playing the clip again restarts it";
}

TEST_F(AudioTest, IsPlayingTurnsFalseWhenTheClipEndsByTime) {
  // Set through a static call, not on this test's world, so it is put back at the end. The checks
  // in between are EXPECTs, which carry on after a failure and still reach that line.
  Time::SetTimeScale(0);  // sounds keep the clock's pace, not the game's
  source.Play();
  // Three frames play 375 of the beep's 500 samples. The fourth plays the last 125, and the voice
  // has to be gone by the end of that same frame.
  Frames(3);
  EXPECT_TRUE(source.isPlaying());
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(mixer->voiceCount(), 0u);

  source.PlayOneShot(beep);
  Frames(3);
  EXPECT_TRUE(source.isPlaying()) << "a one-shot counts too";
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
  Time::SetTimeScale(1);
}

TEST_F(AudioTest, ALoopedSourceKeepsPlayingUntilStopped) {
  source.loop = true;
  source.Play();
  // 1250 samples are two laps of 500 and 250 samples of a third. With the loop turned off below,
  // one more frame reaches sample 375 and the next one 500, the end.
  Frames(10);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(device->Peak(), 0.4f, 1e-5f);

  source.loop = false;  // read as it plays: the lap under way (half done) is the last
  Frames(1);
  EXPECT_TRUE(source.isPlaying());
  Frames(1);
  EXPECT_FALSE(source.isPlaying());

  source.loop = true;
  source.Play();
  source.PlayOneShot(beep);
  source.Stop();
  EXPECT_FALSE(source.isPlaying()) << "stopping cuts the clip and the one-shots";
}

TEST_F(AudioTest, VolumeAndMuteApplyAsTheSoundPlays) {
  struct Case {
    const char* what;
    float volume;
    bool mute;
    float peak;
  };
  const Case cases[] = {
      {"full volume", 1, false, 0.4f},
      {"half volume", 0.5f, false, 0.2f},
      {"volume above 1 counts as 1", 3, false, 0.4f},
      {"muted", 1, true, 0},
  };
  source.loop = true;
  source.Play();
  for (const Case& c : cases) {
    source.volume = c.volume;
    source.mute = c.mute;
    Frames(1);
    // The beep is a constant 0.4, so the peak is 0.4 times the volume. Being the largest sample of
    // the frame, it also shows that a lower setting holds from the frame's first sample: a fade
    // from 0.4 to 0.2 would peak above 0.2.
    EXPECT_NEAR(device->Peak(), c.peak, 1e-5f) << c.what;
  }

  source.loop = false;
  // Mute is still set from the last case. Playing again restarts the beep, so four frames cover
  // all of it.
  source.Play();
  Frames(4);
  EXPECT_FALSE(source.isPlaying()) << "a muted sound still ends on time";
}

TEST_F(AudioTest, SourcesAddedAtRunTimePlayAtOnce) {
  Frames(5);
  GameObject& pool = world.CreateObject("sfx");
  // No frame passes between adding a source and playing it, so the sound must be accepted before
  // the component has had its first frame.
  for (int i = 0; i < 3; ++i) pool.AddComponent<AudioSource>().PlayOneShot(beep);
  std::vector<AudioSource*> sources;
  pool.GetComponents(sources);
  Frames(1);
  EXPECT_EQ(mixer->voiceCount(), 3u);
  EXPECT_TRUE(std::all_of(sources.begin(), sources.end(), [](auto* s) { return s->isPlaying(); }));
  EXPECT_NEAR(device->Peak(), AudioMixer::kCeiling, 1e-5f);  // three beeps of 0.4, held under it

  pool.SetActive(false);
  EXPECT_EQ(mixer->voiceCount(), 0u) << "deactivating a source stops it";
}

// Sounds that together would pass full scale turn the whole mix down, smoothly: a sound under
// the ceiling keeps its shape, and the mix comes back to full volume within a second.
TEST_F(AudioTest, TheLimiterTurnsALoudMixDownInsteadOfClippingAndLetsGo) {
  // At 0.1 radians a sample, a frame of 125 samples holds about two full cycles, enough for its
  // peak to stand for the wave's.
  auto sine = [](float peak) {
    std::vector<float> wave(500);
    for (size_t i = 0; i < wave.size(); ++i)
      wave[i] = peak * std::sin(0.1f * static_cast<float>(i));
    return std::make_shared<const AudioClip>("sine", 1000, std::move(wave));
  };
  source.PlayOneShot(sine(0.6f));
  source.PlayOneShot(sine(0.6f));  // 1.2 together
  Frames(1);
  EXPECT_NEAR(device->Peak(), AudioMixer::kCeiling, 1e-5f);
  // A sine of 1.2 cut flat at 1.0 would spend over a third of its samples at the top, as |sin|
  // exceeds 1 / 1.2 that often. Scaled down whole, it comes that close only around its crests,
  // well below the fifth allowed here.
  size_t atTheTop = 0;
  for (float s : device->last) atTheTop += std::abs(s) > AudioMixer::kCeiling - 0.01f;
  EXPECT_LT(atTheTop, device->last.size() / 5) << "turned down, not cut flat";
  // The sines have 375 samples left, three frames, so the limiter gets nine silent frames, 1.125
  // s, to recover.
  Frames(12);  // 1.5 s: over, and the limiter let go
  source.PlayOneShot(sine(0.6f));
  Frames(1);
  // The tolerance is wider because samples lie 0.1 radians apart and can miss a crest by 0.05,
  // which lowers the peak by up to 0.6 * (1 - cos 0.05) = 0.00075.
  EXPECT_NEAR(device->Peak(), 0.6f, 1e-3f);
}

TEST_F(AudioTest, WithoutAListenerNothingIsHeardButSoundsKeepTime) {
  world.FindObjectOfType<AudioListener>()->SetEnabled(false);
  device->last.clear();
  source.Play();
  Frames(4);
  // Mixed silence would leave 125 zeros here, so an empty vector means that no samples were handed
  // over at all.
  EXPECT_TRUE(device->last.empty());
  EXPECT_FALSE(source.isPlaying());

  world.CreateObject("Ears 2").AddComponent<AudioListener>();
  world.CreateObject("Ears 3").AddComponent<AudioListener>();
  // The whole log is compared: playing with no listener logged nothing, the disabled "Ears" is not
  // counted, and the warning comes without waiting for a frame.
  EXPECT_EQ(log, (Lines{"AUDIO: 2 audio listeners are enabled (\"Ears 2\", \"Ears 3\"); a scene "
                        "should have one"}));
}

TEST_F(AudioTest, ASourceThatCannotPlaySaysSoOnce) {
  AudioSource& silent = world.CreateObject("Mute Speaker").AddComponent<AudioSource>();
  silent.Play();
  silent.Play();
  silent.PlayOneShot(nullptr);
  World other;
  AudioSource& elsewhere = other.CreateObject("Lonely").AddComponent<AudioSource>();
  // This source is given a clip, so the reason logged is the missing mixer and not the missing
  // clip. The three failed attempts above share a single line.
  elsewhere.PlayOneShot(beep);
  EXPECT_FALSE(elsewhere.isPlaying());
  EXPECT_EQ(log, (Lines{"AUDIO: \"Mute Speaker\" has nothing to play (no clip)",
                        "AUDIO: \"Lonely\" plays nothing: its world has no audio mixer"}));
}

TEST(AudioClipTest, SynthesisedSoundsStartAndEndQuietly) {
  const std::shared_ptr<const AudioClip> sounds[] = {
      AudioClip::Tone("Coin", 880, 0.15f, 0.5f),
      AudioClip::Chirp("LevelUp", 440, 1320, 0.4f, 0.6f),
      AudioClip::Click("Tap", 0.03f, 0.5f),
  };
  const float peaks[] = {0.5f, 0.6f, 0.5f};
  for (size_t i = 0; i < std::size(sounds); ++i) {
    const AudioClip& clip = *sounds[i];
    SCOPED_TRACE(clip.name());
    EXPECT_EQ(clip.frequency(), AudioClip::kSynthRate);
    EXPECT_NEAR(clip.length(), i == 0 ? 0.15f : i == 1 ? 0.4f : 0.03f, 1e-3f);
    float peak = 0;
    for (float s : clip.data()) peak = std::max(peak, std::abs(s));
    EXPECT_LE(peak, peaks[i]);
    EXPECT_GT(peak, peaks[i] * 0.3f) << "loud enough to hear";
    // A clip that began or ended far from zero would make the output jump, which is heard as a
    // click.
    EXPECT_LT(std::abs(clip.data().front()), 0.01f);
    EXPECT_LT(std::abs(clip.data().back()), 0.01f);
  }
  EXPECT_EQ(AudioClip::Click("Tap")->data(), AudioClip::Click("Tap")->data())
      << "the same every run";
}

}  // namespace
