// The sound of the island tour, recorded by a headless run (--audio-wav): what it plays, and
// that it neither clips nor jumps in loudness. The save has been through the tutorial, so
// customers come in while the tour goes round.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/audio/Wav.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/FinishedTutorial.h"

namespace {

float Decibels(double rms) { return static_cast<float>(20 * std::log10(std::max(rms, 1e-9))); }

TEST(RecordedMixTest, TheTourIsHeardWithoutClippingAtASteadyLoudness) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("shoreline-mix-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    auto opened = engine::PrefsStore::Open(dir);
    ASSERT_TRUE(opened.store) << opened.error;
    testing_support::FinishTutorial(*opened.store);
    opened.store->CommitFrame();
    ASSERT_TRUE(opened.store->Flush());
  }
  const auto wav = dir / "mix.wav";
  std::string command = std::string(SHORELINE_BINARY) + " --headless --save " + dir.string() +
                        " --audio-wav " + wav.string() + " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  ASSERT_EQ(pclose(pipe), 0) << output;

  // Sounds of the tour's actions, each a name (its variations counted together).
  const size_t listed = output.find("sounds played:");
  ASSERT_NE(listed, std::string::npos) << output;
  const std::string played = output.substr(listed, output.find('\n', listed) - listed);
  for (const char* sound : {" Island", " Sea", " Step.", " StepWater.", " Splash.", " Dive.",
                            " CatchFish", " DiveBoardBoing", " CustomerSit.", " PanelOpen.",
                            " PanelClose."})
    EXPECT_NE(played.find(sound), std::string::npos) << sound << " not in:" << played;

  std::string error;
  auto mix = engine::ReadWav(wav, "mix", error);
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(mix) << error;
  ASSERT_GT(mix->length(), 20);
  const std::vector<float>& s = mix->data();
  float peak = 0;
  double energy = 0;
  for (float x : s) {
    peak = std::max(peak, std::abs(x));
    energy += double(x) * x;
  }
  // Loudness in windows of 3 s: the busiest one against the whole.
  const size_t window = static_cast<size_t>(3 * mix->frequency());
  double loudest = 0, quietest = 1;
  for (size_t at = 0; at + window <= s.size(); at += window) {
    double e = 0;
    for (size_t i = at; i < at + window; ++i) e += double(s[i]) * s[i];
    loudest = std::max(loudest, std::sqrt(e / window));
    quietest = std::min(quietest, std::sqrt(e / window));
  }
  const float whole = Decibels(std::sqrt(energy / s.size()));
  std::printf("mix: %.1f s, peak %.3f (%.1f dBFS), loudness %.1f dBFS RMS, 3 s windows %.1f to "
              "%.1f dBFS\n",
              mix->length(), peak, Decibels(peak), whole, Decibels(quietest), Decibels(loudest));
  EXPECT_LT(peak, 0.9f) << "the mix comes near clipping";
  EXPECT_GT(whole, -40) << "the music is not heard";
  EXPECT_LT(Decibels(loudest), -15);
  EXPECT_LT(Decibels(loudest) - Decibels(quietest), 10) << "the loudness jumps";
}

}  // namespace
