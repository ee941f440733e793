// The sound of the game, recorded by headless runs (--audio-wav): the tour (the pier and the
// dive), a seeded built-in player at the whole loop (catch, deliver, cook, serve, get paid,
// collect) from a save with a crowd queuing at the till (the loudest moment: six customers pay
// at once, their bills fly onto the pile and from it to the counter), then, on the save it left, a visit to a pay pad that buys a station (coins, the
// unlock, the level-up) with the sound switched off and on again on the way. Together they
// sound every action of the game; none clips or jumps in loudness, and the switch silences all.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/audio/Wav.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/FinishedTutorial.h"

namespace fs = std::filesystem;

namespace {

float Decibels(double rms) { return static_cast<float>(20 * std::log10(std::max(rms, 1e-9))); }

// The mix's loudness (RMS, dBFS) from `from` to `to` seconds.
float Loudness(const engine::AudioClip& mix, float from, float to) {
  const auto rate = static_cast<size_t>(mix.frequency());
  const size_t begin = static_cast<size_t>(from * rate);
  const size_t end = std::min(static_cast<size_t>(to * rate), mix.samples());
  double energy = 0;
  for (size_t i = begin; i < end; ++i) energy += double(mix.data()[i]) * mix.data()[i];
  return Decibels(std::sqrt(energy / static_cast<double>(std::max(end, begin + 1) - begin)));
}

struct Recording {
  const char* name;
  std::map<std::string, int> played;  // by sound: a clip's variations ("Chop.2") counted together
  std::shared_ptr<const engine::AudioClip> mix;
  std::string output;

  int Times(const std::string& sound) const {
    const auto found = played.find(sound);
    return found == played.end() ? 0 : found->second;
  }
};

// The buyer walks from the start through the kitchen's back door onto the second station's pay
// pad and stands there; on the way, it taps the mute button twice, two seconds apart.
constexpr const char* kPadVisit = R"(time 3.50 down 360 640
time 3.55 up
time 3.80 down 656 1110
time 3.85 up
time 6.00 down 656 1110
time 6.05 up
time 6.30 down 360 640
time 6.32 move 360 490
time 7.40 up
time 7.50 down 360 640
time 7.52 move 210 640
time 8.40 up
time 8.50 down 360 640
time 8.52 move 360 490
time 8.90 up
time 14 quit
)";
// In the pad visit's mix, which starts as the level does (3.03 s, when the audio listener is
// there): the stretch between the taps on the mute button, a frame each way to spare.
constexpr float kMutedFrom = 3.90f - 3.03f, kMutedTo = 5.95f - 3.03f;

class RecordedMixTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("shoreline-mix-" + std::to_string(::getpid()));
    FinishTutorial(dir_ / "tour");
    FinishTutorial(dir_ / "loop");
    QueueACrowd(dir_ / "loop");
    std::ofstream(dir_ / "pad.input") << kPadVisit;
    tour_ = Record("tour", "--save " + (dir_ / "tour").string());
    loop_ = Record("loop", "--autoplay --seed 7 --seconds 150 --save " + (dir_ / "loop").string());
    // The loop's player spends what it earns, upgrades too: the pad visit brings the price.
    SetMoney(dir_ / "loop", 400);
    pad_ = Record("pad", "--input " + (dir_ / "pad.input").string() + " --seconds 14 --save " +
                             (dir_ / "loop").string());
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  // The tutorial done in the save in `folder`, so that nothing holds the customers back.
  static void FinishTutorial(const fs::path& folder) {
    auto opened = engine::PrefsStore::Open(folder);
    ASSERT_TRUE(opened.store) << opened.error;
    testing_support::FinishTutorial(*opened.store);
    opened.store->CommitFrame();
    ASSERT_TRUE(opened.store->Flush());
  }

  static void SetMoney(const fs::path& folder, int money) {
    auto opened = engine::PrefsStore::Open(folder);
    ASSERT_TRUE(opened.store) << opened.error;
    opened.store->SetInt("MoneyRecource", money);
    opened.store->CommitFrame();
    ASSERT_TRUE(opened.store->Flush());
  }

  // Six customers waiting at the till, in the save in `folder`, each to pay 10.
  static void QueueACrowd(const fs::path& folder) {
    auto opened = engine::PrefsStore::Open(folder);
    ASSERT_TRUE(opened.store) << opened.error;
    std::string queue = R"({"customerData":[)";
    for (int i = 0; i < 6; ++i) queue += std::string(i ? "," : "") + R"({"BillAmount":10})";
    opened.store->SetString("CustomerSpawner", queue + "]}");
    opened.store->CommitFrame();
    ASSERT_TRUE(opened.store->Flush());
  }

  // A headless run with these options; its mix, and the sounds it lists.
  static Recording Record(const char* name, const std::string& options) {
    Recording r{name, {}, nullptr, {}};
    const fs::path wav = dir_ / (std::string(name) + ".wav");
    const std::string command = std::string(SHORELINE_BINARY) + " --headless " + options +
                                " --audio-wav " + wav.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
    if (pclose(pipe) != 0) return r;
    const size_t listed = r.output.find("sounds played:");
    if (listed == std::string::npos) return r;
    std::istringstream line(
        r.output.substr(listed + 14, r.output.find('\n', listed) - listed - 14));
    for (std::string entry; line >> entry;) {
      const size_t times = entry.rfind('x');
      std::string clip = entry.substr(0, times);
      if (clip.size() > 2 && clip[clip.size() - 2] == '.') clip.resize(clip.size() - 2);
      r.played[clip] += std::stoi(entry.substr(times + 1));
    }
    std::string error;
    r.mix = engine::ReadWav(wav, name, error);
    if (!r.mix) r.output += "\n" + error;
    return r;
  }

  static inline fs::path dir_;
  static inline Recording tour_, loop_, pad_;
};

TEST_F(RecordedMixTest, EveryActionOfTheGameIsHeard) {
  for (const Recording* r : {&tour_, &loop_, &pad_}) ASSERT_TRUE(r->mix) << r->output;
  std::istringstream actions(
      "Island Sea "                                          // music, ambience
      "Step StepWood StepWater Splash Dive DiveBoardBoing "  // the player
      "CatchFish FishToBackpack BackpackFull "               // catching
      "FishToChef Chop Sizzle DishLaunch DishLand "          // the kitchen
      "CustomerSit Eat Pay BillDrop CollectCash "            // customers, money
      "CoinToPad StationUnlocked LevelUp "                   // progression
      "PanelOpen PanelClose Button");                        // the interface
  for (std::string action; actions >> action;) {
    int heard = 0;
    for (const Recording* r : {&tour_, &loop_, &pad_})
      heard += r->Times(action);
    EXPECT_GT(heard, 0) << action << " is never heard";
  }
  EXPECT_GE(loop_.Times("Pay"), 6) << "the crowd pays";
}

TEST_F(RecordedMixTest, NoRunClipsOrJumpsInLoudness) {
  struct Case {
    const Recording& run;
    float longest;  // s of mix at least
  };
  for (const Case& c : {Case{tour_, 25}, Case{loop_, 140}, Case{pad_, 10}}) {
    ASSERT_TRUE(c.run.mix) << c.run.output;
    const engine::AudioClip& mix = *c.run.mix;
    ASSERT_GT(mix.length(), c.longest) << c.run.name;
    float peak = 0, peakAt = 0;
    for (size_t i = 0; i < mix.samples(); ++i)
      if (std::abs(mix.data()[i]) > peak) {
        peak = std::abs(mix.data()[i]);
        peakAt = static_cast<float>(i) / mix.frequency();
      }
    // Loudness in windows of 3 s (the pad visit's muted one left out).
    float loudest = -200, quietest = 0, loudestAt = 0;
    for (float at = 0; at + 3 <= mix.length(); at += 3) {
      if (&c.run == &pad_ && at < kMutedTo && at + 3 > kMutedFrom) continue;
      const float db = Loudness(mix, at, at + 3);
      if (db > loudest) loudestAt = at;
      loudest = std::max(loudest, db);
      quietest = std::min(quietest, db);
    }
    const float whole = Loudness(mix, 0, mix.length());
    std::printf(
        "%s: %.1f s, peak %.3f (%.1f dBFS) at %.1f s, loudness %.1f dBFS RMS, 3 s windows "
        "%.1f to %.1f dBFS (the loudest from %.0f s)\n",
        c.run.name, mix.length(), peak, Decibels(peak), peakAt, whole, quietest, loudest,
        loudestAt);
    EXPECT_LT(peak, 0.9f) << c.run.name << ": the mix comes near clipping";
    EXPECT_GT(whole, -40) << c.run.name << ": the music is not heard";
    EXPECT_LT(loudest, -15) << c.run.name;
    EXPECT_LT(loudest - quietest, 10) << c.run.name << ": the loudness jumps";
  }
}

TEST_F(RecordedMixTest, TheSoundSwitchSilencesEverythingAndBringsItBack) {
  ASSERT_TRUE(pad_.mix) << pad_.output;
  EXPECT_EQ(pad_.Times("Button"), 2);
  const float before = Loudness(*pad_.mix, 0.2f, kMutedFrom);
  const float muted = Loudness(*pad_.mix, kMutedFrom, kMutedTo);
  const float after = Loudness(*pad_.mix, kMutedTo + 0.1f, kMutedTo + 2);
  std::printf("pad visit: %.1f dBFS, muted %.1f dBFS, then %.1f dBFS\n", before, muted, after);
  EXPECT_LT(muted, -90) << "the music, the sea and the effects are all off";
  EXPECT_GT(before, -40);
  EXPECT_GT(after, -40) << "and back on";
}

}  // namespace
