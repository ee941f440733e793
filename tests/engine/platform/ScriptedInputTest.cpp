/*
 * Drives a world from text scripts and checks what game code reads through Input, then that a
 * recorded run reads back as the same script. The fixture's Reader notes the pointer and two keys
 * in each frame, and its log sink gathers the messages about bad lines. Run gives the input system
 * a script and steps frames of 0.25 s, stopping early once quit is asked for. The recorder tests
 * call BeginFrame on the recorder before the world's frame and Finish after the last one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/EngineSystems.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/InputSystem.h"
#include "tests/support/Recorder.h"

using namespace engine;

namespace {

// Writes down, each frame, what game code reads of the pointer and the C key.
struct Reader : Component {
  void Update() override {
    std::string s = std::to_string(Time::frameCount()) + ":";
    if (Input::GetMouseButtonDown(0)) s += " down";
    if (Input::GetMouseButton(0)) s += " held";
    if (Input::GetMouseButtonUp(0)) s += " up";
    if (Input::GetKeyDown(Key::C)) s += " c";
    if (Input::GetKey(Key::KeypadEnter)) s += " enter";
    vec3 p = Input::mousePosition();
    s += " @" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    seen.push_back(s);
  }
  std::vector<std::string> seen;
};

struct ScriptedInputTest : ::testing::Test {
  World world;
  InputSystem& input = AddEngineSystems(world).input;
  Reader& reader = world.CreateObject("reader").AddComponent<Reader>();
  std::vector<std::string> log;
  // Declared after log and so destroyed before it: the sink must be gone while the vector its
  // lambda writes to still exists.
  LogSink::Scoped capture{[this](std::string_view line) { log.emplace_back(line); }};

  void Run(std::string_view script, int frames) {
    input.SetScript(ScriptedInput::Parse(script, "drag.txt"));
    for (int i = 0; i < frames && !input.quitRequested(); ++i) world.Frame(0.25f);
  }
};

TEST_F(ScriptedInputTest, AScriptDrivesThePointerAndKeysAtItsFramesAndTimes) {
  Run(R"(# a drag with a key press on the way
frame 2 down 360 900
frame 3 move 360 700
time 1.0 keydown keypad_enter
frame 5 key c
frame 5 up
time 1.5 keyup keypad_enter
)",
      7);
  EXPECT_EQ(reader.seen, (std::vector<std::string>{
                             "1: @0,0",
                             "2: down held @360,900",
                             "3: held @360,700",
                             "4: held enter @360,700",  // frame 4 is at 1.0 s
                             "5: up c enter @360,700",
                             "6: @360,700",  // 1.5 s: released before the frame began
                             "7: @360,700",
                         }));
  EXPECT_TRUE(log.empty());
}

TEST_F(ScriptedInputTest, ABadLineIsReportedWithItsPlaceAndSkipped) {
  Run(R"(frame 1 down 10 10
frame x up
frame 2 dwn 1 2
frame 2 down 5
time -1 up
frame 2 key capslock
moment 3 up
frame 3 up 1 2 3
frame 3 pause now
frame 4 up
)",
      4);
  ASSERT_EQ(log.size(), 8u);
  // The bad lines are 2 to 9 of the script, so message i belongs to line i + 2. A search with
  // rfind from position 0 gives 0 only when the text starts with the prefix.
  for (int line = 2; line <= 9; ++line)
    EXPECT_EQ(log[size_t(line - 2)].rfind("INPUT: drag.txt:" + std::to_string(line) + ": ", 0), 0u)
        << log[size_t(line - 2)];
  EXPECT_NE(log[1].find("unknown event \"dwn\""), std::string::npos);
  EXPECT_NE(log[4].find("unknown key \"capslock\""), std::string::npos);
  EXPECT_EQ(reader.seen.back(), "4: up @10,10");  // the good lines still ran
}

TEST_F(ScriptedInputTest, PauseResumeAndQuitReachTheWorldAtTheEndOfTheirFrame) {
  testing_support::journal.clear();
  world.CreateObject("app").AddComponent<testing_support::Recorder>("app");
  // The second pause in frame 2 must not reach the app again, and frame 3 must still run its
  // resume though the world is paused. Quit at frame 4 ends the loop, so the press at frame 9
  // never comes.
  Run("frame 2 pause\nframe 2 pause\nframe 3 resume\nframe 4 quit\nframe 9 down 1 1\n", 20);
  std::vector<std::string> app;
  for (const std::string& entry : testing_support::journal)
    if (entry == "app.Pause" || entry == "app.Resume") app.push_back(entry);
  EXPECT_EQ(app, (std::vector<std::string>{"app.Pause", "app.Resume"}));
  EXPECT_TRUE(input.quitRequested());
  EXPECT_EQ(Time::frameCount(), 4u);  // the loop stops once quit is asked for
}

TEST_F(ScriptedInputTest, AMissingFileSaysSoOnce) {
  EXPECT_FALSE(ScriptedInput::Load("/nonexistent/drag.txt"));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0],
            "INPUT: cannot read the input file /nonexistent/drag.txt (no such file); "
            "running without scripted input");
}

TEST_F(ScriptedInputTest, ARecordedRunsLinesReadBackExactly) {
  using Type = InputEvent::Type;
  // Values such as 0.1f and 1279.9999f have no short exact decimal form, so Line has to write
  // enough digits for the float to come back unchanged. The events share a frame, so their order
  // must survive as well.
  const InputEvent events[] = {
      {.type = Type::ButtonDown, .position = {360.25f, 0.1f}},
      {.type = Type::PointerMove, .position = {1e-3f, 1279.9999f}},
      {.type = Type::ButtonUp, .position = {3, 4}},
      {.type = Type::ButtonUp, .hasPosition = false},
      {.type = Type::KeyDown, .hasPosition = false, .key = Key::KeypadEnter},
      {.type = Type::KeyUp, .hasPosition = false, .key = Key::F11},
      {.type = Type::FingerDown, .position = {10.5f, 20}, .id = 3},
      {.type = Type::FingerMove, .position = {11, 21.75f}, .id = 3},
      {.type = Type::FingerUp, .position = {12, 22}, .id = 3},
      {.type = Type::StickAxis, .hasPosition = false, .id = 1, .axis = -0.3337f},
  };
  std::string text;
  for (const InputEvent& e : events) text += ScriptedInput::Line(7, e) + "\n";
  ScriptedInput script = ScriptedInput::Parse(text, "recorded");
  auto due = script.TakeDue(7, 0);
  ASSERT_EQ(due.size(), std::size(events)) << text;
  for (size_t i = 0; i < due.size(); ++i) {
    const InputEvent& e = due[i].event;
    EXPECT_EQ(e.type, events[i].type) << i;
    EXPECT_EQ(e.id, events[i].id) << i;
    EXPECT_EQ(e.axis, events[i].axis) << i;  // bit for bit
    // A key line carries no place, so for keys only the key is compared; for the rest the position
    // is compared only when there is one.
    if (e.type == Type::KeyDown || e.type == Type::KeyUp) {
      EXPECT_EQ(e.key, events[i].key) << i;
    } else {
      EXPECT_EQ(e.hasPosition, events[i].hasPosition) << i;
      if (e.hasPosition) {
        EXPECT_EQ(e.position, events[i].position) << i;  // bit for bit
      }
    }
  }
  EXPECT_EQ(ScriptedInput::Line(3, {.type = Type::ButtonDown, .id = 1}), "")
      << "the game reads the primary button alone";
  EXPECT_TRUE(log.empty());
}

TEST_F(ScriptedInputTest, AScriptGivesItsSeedFrameStepsAndScreenSizes) {
  ScriptedInput script = ScriptedInput::Parse(R"(seed 42
frame 1 size 360 640
frame 1 step 0.016666668
frame 2 step 0.033
frame 4 size 640 360
frame 4 step 0.25
time 1 step 0.5
frame 5 step 0
frame 5 step 2
frame 5 size 0 10
seed -3
frame 6 quit
)",
                                              "rec.txt");
  // The later "seed -3" is refused and leaves the first seed in place.
  EXPECT_EQ(script.seed(), 42u);
  EXPECT_EQ(script.QuitFrame(), 6u);
  EXPECT_EQ(script.FrameStep(1), 0.016666668f);
  EXPECT_EQ(script.ScreenSize(1), glm::ivec2(360, 640));
  EXPECT_EQ(script.FrameStep(2), 0.033f);
  EXPECT_FALSE(script.ScreenSize(2));
  EXPECT_FALSE(script.FrameStep(3)) << "a frame the script does not give runs at the run's step";
  EXPECT_EQ(script.ScreenSize(4), glm::ivec2(640, 360));
  EXPECT_EQ(script.FrameStep(4), 0.25f);
  // Steps of 0 and 2 were both refused, so frame 5 counts as given no step.
  EXPECT_FALSE(script.FrameStep(5));
  ASSERT_EQ(log.size(), 5u) << "a step at a time, steps of 0 and 2, a size of 0, a bad seed";
  EXPECT_NE(log[0].find("rec.txt:7: \"step\" is given for a frame"), std::string::npos) << log[0];
}

TEST_F(ScriptedInputTest, TheRecorderWritesEachEventAtTheFrameItCountsIn) {
  // The process id keeps test runs side by side from sharing a file.
  auto path = std::filesystem::temp_directory_path() /
              ("shoreline-recorder-" + std::to_string(::getpid()) + ".txt");
  std::string error;
  auto recorder = InputRecorder::Open(path.string(), 9, error);
  ASSERT_TRUE(recorder) << error;
  input.SetRecorder(recorder.get());
  input.SetScript(ScriptedInput::Parse("frame 2 down 5 6\nframe 3 key c\n", "script"));
  using Type = InputEvent::Type;
  for (int frame = 1; frame <= 3; ++frame) {
    // The recorder is told the number of the frame about to run, one past the count, and the
    // screen's size, which is written only when it changes: frame 2 has no size line, frame 3 has
    // one for 1000.
    recorder->BeginFrame(Time::frameCount() + 1, 0.25f, {720, frame < 3 ? 1280 : 1000});
    world.Frame(0.25f);
    // An event pushed here lands under the next frame's number and ahead of that frame's
    // BeginFrame, which is why "frame 2 move 1 1" stands before frame 2's own step line.
    input.Push({.type = Type::PointerMove, .position = {float(frame), 1}});  // for the next one
  }
  // The recorder is a local and dies before the fixture's input system, so the pointer is taken
  // back first.
  input.SetRecorder(nullptr);
  ASSERT_TRUE(recorder->Finish(Time::frameCount()));
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(path);
  // The first line is skipped; the rest must match to the letter. The script's "key c" comes back
  // as a keydown and a keyup.
  EXPECT_EQ(text.substr(text.find('\n') + 1),
            "seed 9\n"
            "frame 1 size 720 1280\nframe 1 step 0.25\n"
            "frame 2 move 1 1\nframe 2 step 0.25\nframe 2 down 5 6\n"
            "frame 3 move 2 1\nframe 3 size 720 1000\nframe 3 step 0.25\n"
            "frame 3 keydown c\nframe 3 keyup c\n"
            "frame 3 quit\n")
      << "the move pushed after the last frame is for a frame that never ran";
}

// A window's frame can stall past what a script's step may be (a first frame compiling shaders,
// a loaded machine): its step is recorded as the one the world advanced by, so the replay keeps
// the game's time instead of dropping the line and taking the default step.
TEST_F(ScriptedInputTest, RecordsEachFramesStepAsTheWorldTookIt) {
  auto path = std::filesystem::temp_directory_path() /
              ("shoreline-steps-" + std::to_string(::getpid()) + ".txt");
  std::string error;
  auto recorder = InputRecorder::Open(path.string(), 1, error);
  ASSERT_TRUE(recorder) << error;
  std::vector<float> advanced;
  // 1.2 stands for a stalled frame and 0.0123 for an ordinary one. The unscaled delta read after
  // Frame tells what the world used, and the replay must return exactly that float.
  for (float step : {1.2f, 0.0123f}) {
    recorder->BeginFrame(Time::frameCount() + 1, step, {720, 1280});
    world.Frame(step);
    advanced.push_back(Time::unscaledDeltaTime());
  }
  ASSERT_TRUE(recorder->Finish(Time::frameCount()));
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(path);
  ScriptedInput replay = ScriptedInput::Parse(text, "recording");
  EXPECT_EQ(log, std::vector<std::string>{});
  for (uint64_t frame = 1; frame <= advanced.size(); ++frame)
    EXPECT_EQ(replay.FrameStep(frame), advanced[frame - 1]) << "frame " << frame;
}

TEST(InputTest, ReadsNoInputWithoutAnInputSystem) {
  {
    World world;
    AddEngineSystems(world).input.Push({InputEvent::Type::ButtonDown, vec2(3, 4)});
    world.Frame(0.1f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Removing the system while the press is still fresh shows that Input reads from the world's
    // system and keeps no copy of its own.
    world.Remove<InputSystem>();
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "its world runs without one now";
  }
  EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "no world runs";
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
