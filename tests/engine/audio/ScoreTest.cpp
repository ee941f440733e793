/*
 * Follows music scores from JSON text to rendered samples. Text becomes a score of tracks and
 * notes, or is refused with a message; a score is then rendered into a looping clip, which is
 * measured or compared sample by sample. The last test takes the same path with scores loaded by
 * name from the asset folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/Score.h"
#include "engine/data/Assets.h"

using namespace engine;

namespace {

// The text must be well-formed JSON even in the failing cases: a syntax error makes Json::parse
// throw, and Score would never get to report its own message.
std::optional<Score> Parse(const char* text, std::string& error) {
  return Score::Parse(Json::parse(text), error);
}

float Peak(const AudioClip& clip) {
  float peak = 0;
  for (float s : clip.data()) peak = std::max(peak, std::abs(s));
  return peak;
}

}  // namespace

TEST(ScoreTest, ReadsPitchesByNameOrNumber) {
  std::string error;
  auto score = Parse(R"({"tempo": 120, "beats": 4, "tracks": [{"instrument": "mallet",
      "notes": [[0, "A4", 1], [1, "C4", 1], [2, "Bb2", 1], [3, 81, 0.5], [3, "F#5", 1]]}]})",
                     error);
  ASSERT_TRUE(score) << error;
  // Pitches follow equal temperament around A4 = 440, with numbers as in MIDI, where A4 is 69. So
  // 81 is twelve semitones up, 440 * 2^(12/12) = 880, and C4 is nine down, 440 * 2^(-9/12) =
  // 261.63.
  const auto& notes = score->tracks[0].notes;
  EXPECT_FLOAT_EQ(notes[0].hertz, 440);
  EXPECT_NEAR(notes[1].hertz, 261.63f, 0.01f);
  EXPECT_NEAR(notes[2].hertz, 116.54f, 0.01f);
  EXPECT_FLOAT_EQ(notes[3].hertz, 880);
  EXPECT_NEAR(notes[4].hertz, 739.99f, 0.01f);
  // Four beats at 120 a minute: 4 * 60 / 120 = 2 seconds.
  EXPECT_FLOAT_EQ(score->seconds(), 2);
}

TEST(ScoreTest, AMalformedScoreSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"[]", "object"},
      {R"({"tempo": 0})", "tempo"},
      {R"({"beats": "four"})", "beats"},
      {R"({"tracks": [{"instrument": "kazoo"}]})", "kazoo"},
      {R"({"tracks": [{"instrument": "pad", "volume": 2}]})", "volume"},
      {R"({"tracks": [{"instrument": "pad", "notes": [[0, "H4", 1]]}]})", "H4"},
      {R"({"tracks": [{"instrument": "pad", "notes": [[0, "C", 1]]}]})", "pitch"},
      {R"({"tracks": [{"instrument": "pad", "notes": [[0, "C4"]]}]})", "a note is"},
      {R"({"beats": 4, "tracks": [{"instrument": "pad", "notes": [[4, "C4", 1]]}]})", "within"},
      {R"({"tracks": [{"instrument": "pad", "notes": [[0, "C4", 0]]}]})", "within"},
  };
  // The text searched for ties each refusal to its own cause, so a score turned down for another
  // reason fails here. Several cases leave out tempo and beats, which therefore must not be what
  // is complained about. A note starting at beat 4 of 4 is already outside.
  for (const auto& [text, why] : cases) {
    std::string error;
    EXPECT_FALSE(Parse(text, error)) << text;
    EXPECT_NE(error.find(why), std::string::npos) << text << ": " << error;
  }
}

// A note ringing past the loop's end goes on at its start: the loop of 4 beats is the same
// note in a loop of 8 beats, its second half laid over its first, so it joins without a seam.
TEST(ScoreTest, NotesRingingPastTheEndCarryOnAtTheStart) {
  for (const char* instrument : {"pluck", "pad", "surf"}) {
    std::string error;
    auto score = [&](int beats) {
      return *Parse(("{\"tempo\": 120, \"beats\": " + std::to_string(beats) +
                     ", \"tracks\": [{\"instrument\": \"" + instrument +
                     "\", \"notes\": [[3.5, \"C4\", 1]]}]}")
                        .c_str(),
                    error);
    };
    auto loop = RenderLoop(score(4), "short");
    auto open = RenderLoop(score(8), "long");
    const size_t n = loop->samples();
    // These end the test on a mismatch, because the loop below indexes the open clip up to 2n - 1.
    ASSERT_EQ(n, static_cast<size_t>(AudioClip::kSynthRate * 2));
    ASSERT_EQ(open->samples(), 2 * n);
    float carried = 0;
    for (size_t i = 0; i < n; ++i) {
      EXPECT_FLOAT_EQ(loop->data()[i], open->data()[i] + open->data()[i + n]) << instrument << i;
      // A beat lasts 0.5 s, so the note starts at 1.75 s and is held until 2.25 s, 0.25 s past the
      // loop's end. That is the first eighth of the 2 s loop, the part i / 8 scans, and no other
      // note sounds there.
      carried = std::max(carried, std::abs(loop->data()[i / 8]));
    }
    EXPECT_GT(carried, 0.01f) << instrument << ": nothing rang past the end";
  }
}

TEST(ScoreTest, TheShippedScoresPlaySoftly) {
  Assets::SetFolder(SHORELINE_ASSET_DIR);
  for (const char* name : {"Island", "Sea"}) {
    std::string error;
    auto score = Score::Load(name, error);
    ASSERT_TRUE(score) << error;
    auto loop = RenderLoop(*score, name);
    EXPECT_GT(loop->length(), 10) << name;
    EXPECT_GT(Peak(*loop), 0.05f) << name;
    EXPECT_LT(Peak(*loop), 0.5f) << name;  // room for the effects above it
  }
  std::string error;
  // A name leading out of the folder and a name without a score both come back empty, not as an
  // exception.
  EXPECT_FALSE(Score::Load("../scenes/Level1", error));
  EXPECT_FALSE(Score::Load("Missing", error));
}
