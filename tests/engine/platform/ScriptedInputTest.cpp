#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/EngineSystems.h"
#include "engine/platform/Input.h"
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

TEST(InputTest, ReadsNoInputWithoutAnInputSystem) {
  {
    World world;
    AddEngineSystems(world).input.Push({InputEvent::Type::ButtonDown, vec2(3, 4)});
    world.Frame(0.1f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    world.Remove<InputSystem>();
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "its world runs without one now";
  }
  EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "no world runs";
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
