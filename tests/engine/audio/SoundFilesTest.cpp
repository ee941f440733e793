/*
 * These tests check sound files from both sides: clips written by the engine are read back, and
 * WAV bytes built by hand here are fed to the reader, good ones and broken ones. Bytes and Header
 * put those files together as strings, and TempAssets stores them in a directory of the test's
 * own. The last test goes through AudioLibrary, whose static store of clips outlives a single
 * test, so it is reset before and after use.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/Wav.h"
#include "tests/support/TempAssets.h"

using namespace engine;
using testing_support::TempAssets;
using Lines = std::vector<std::string>;

namespace {

// Takes ints so that values above 0x7F, such as 0xC0, can be listed without a narrowing error;
// each one is cast to a char, which keeps its bit pattern.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

// A WAV header for `dataBytes` of samples, as another program might write it.
std::string Header(int encoding, int channels, int rate, int bits, uint32_t dataBytes) {
  // Gives the low n bytes of v, lowest first, as WAV stores its numbers: le(8000, 4) gives 40 1F
  // 00 00.
  auto le = [](uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
    return s;
  };
  // Bytes in one frame, that is one sample for every channel: 16-bit stereo makes 2 * 16 / 8 = 4.
  int frame = channels * bits / 8;
  // The RIFF size leaves out its own 8 bytes, so the 44-byte header counts as 36 and the samples
  // are added to it. Only the header is made here; the caller appends the samples and may give
  // fewer than dataBytes promises.
  return "RIFF" + le(36 + dataBytes, 4) + "WAVEfmt " + le(16, 4) + le(encoding, 2) +
         le(channels, 2) + le(rate, 4) + le(rate * frame, 4) + le(frame, 2) + le(bits, 2) + "data" +
         le(dataBytes, 4);
}

// Samples are compared with a tolerance because a float need not survive storage exactly. One step
// of a 16-bit sample is 1/32768, so 1/16000 allows about two steps. The lengths are asserted
// first, since the loop indexes both clips by the tone's length.
TEST(SoundFilesTest, AWrittenClipReadsBack) {
  TempAssets assets;
  auto tone = AudioClip::Tone("Coin", 880, 0.1f);
  std::string error;
  ASSERT_TRUE(WriteWav(assets.path() / "Coin.wav", *tone, error)) << error;
  auto back = ReadWav(assets.path() / "Coin.wav", "Coin", error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->frequency(), tone->frequency());
  ASSERT_EQ(back->samples(), tone->samples());
  for (size_t i = 0; i < tone->samples(); ++i)
    ASSERT_NEAR(back->data()[i], tone->data()[i], 1.f / 16000) << i;
}

// A stereo frame becomes the mean of its two samples: (0.5 - 0.5) / 2 = 0 and (0.25 + 0.75) / 2 =
// 0.5. The 16-bit values are divided by 32768, so bytes 00 40 are 0x4000 = 16384, which gives 0.5.
// All these numbers are exact in binary, hence the comparison without a tolerance.
TEST(SoundFilesTest, StereoAndFloatFilesAreMixedToMono) {
  TempAssets assets;
  // Two stereo frames of 16-bit samples: (0.5, -0.5) and (0.25, 0.75).
  auto stereo =
      assets.Write("stereo.wav", Header(1, 2, 8000, 16, 8) +
                                     Bytes({0x00, 0x40, 0x00, 0xC0, 0x00, 0x20, 0x00, 0x60}));
  // One mono frame of a 32-bit float, 1.0.
  auto floats = assets.Write("float.wav", Header(3, 1, 8000, 32, 4) + Bytes({0, 0, 0x80, 0x3F}));
  std::string error;
  auto s = ReadWav(stereo, "stereo", error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->data(), (std::vector<float>{0, 0.5f}));
  auto f = ReadWav(floats, "float", error);
  ASSERT_TRUE(f) << error;
  EXPECT_EQ(f->data(), std::vector<float>{1});
}

// Each case spoils one thing: the magic, the sample format, the promised length (100 bytes, 2
// present), the channel count, and the missing data chunk. The whole message is compared, so
// rewording an error in the reader means changing it here too.
TEST(SoundFilesTest, ABrokenFileSaysWhy) {
  struct Case {
    std::string bytes;
    const char* error;
  };
  const Case cases[] = {
      {"not a sound", "not a RIFF WAVE file"},
      {Header(1, 1, 8000, 24, 3) + Bytes({0, 0, 0}),
       "only 16-bit PCM and 32-bit float samples are read (this file: encoding 1, 24 bits)"},
      {Header(1, 1, 8000, 16, 100) + Bytes({0, 0}), "its \"data\" chunk is cut short"},
      {Header(1, 6, 8000, 16, 2) + Bytes({0, 0}),
       "only mono or stereo sound at a sample rate above 0 is read"},
      {"RIFF" + Bytes({4, 0, 0, 0}) + "WAVE", "it has no samples (\"data\" chunk)"},
  };
  TempAssets assets;
  for (const Case& c : cases) {
    auto file = assets.Write("bad.wav", c.bytes);
    // A fresh string for each case, so that a message left by the case before cannot pass for this
    // one.
    std::string error;
    EXPECT_EQ(ReadWav(file, "bad", error), nullptr);
    EXPECT_EQ(error, c.error);
  }
}

TEST(SoundFilesTest, TheLibraryFindsMadeClipsThenFilesAndReportsAMissingOnceAndForAll) {
  TempAssets assets;
  AudioLibrary::Reset();
  auto coin = AudioClip::Tone("Coin", 880, 0.1f);
  AudioLibrary::Add(coin);
  std::string error;
  std::filesystem::create_directories(assets.path() / "sounds");
  // The clip is called "x" when written, yet the library must name it "Splash": the name comes
  // from the request, not from the clip that was saved.
  ASSERT_TRUE(WriteWav(assets.path() / "sounds" / "Splash.wav", *AudioClip::Click("x"), error));

  EXPECT_EQ(AudioLibrary::Get("Coin"), coin);
  auto splash = AudioLibrary::Get("Splash");
  ASSERT_TRUE(splash);
  EXPECT_EQ(splash->name(), "Splash");
  EXPECT_EQ(AudioLibrary::Get("Splash"), splash) << "read once";
  EXPECT_EQ(AudioLibrary::Get("Whistle"), nullptr);
  EXPECT_EQ(AudioLibrary::Get("Whistle"), nullptr);
  // Two failed lookups, one line: the miss is remembered as well.
  EXPECT_EQ(assets.TakeLog(),
            (Lines{"AUDIO: no sound \"Whistle\": " +
                   (assets.path() / "sounds/Whistle.wav").string() + ": no such file"}));
  AudioLibrary::Reset();
}

}  // namespace
