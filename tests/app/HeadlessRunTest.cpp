// Runs the real program the way the README and CI do, and checks what it says and keeps.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/NarratedPath.h"
#include "tests/support/SaveObstacles.h"

namespace {

struct RunResult {
  int exitCode;
  std::string output;
};

RunResult Shoreline(const std::string& args) {
  std::string command = std::string(SHORELINE_BINARY) + " " + args + " 2>&1";
  RunResult run{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

struct HeadlessRunTest : ::testing::Test {
  std::filesystem::path save =
      std::filesystem::temp_directory_path() / ("shoreline-run-" + std::to_string(::getpid()));
  ~HeadlessRunTest() override { std::filesystem::remove_all(save); }
};

TEST_F(HeadlessRunTest, BadOptionsPrintTheUsageAndExitWithTwo) {
  const char* bad[] = {"--bogus",
                       "--frames",
                       "--frames -1",
                       "--frames ten",
                       "--dt 0",
                       "--seconds nan",
                       "--frames 5 --seconds 1",
                       "--seed 1x",
                       "--size 100",
                       "--size 0x10",
                       "--dt 1e-9",
                       "--seconds 1e18",
                       "--seconds 1e14 --dt 1e-6",
                       "--input /nonexistent/input.txt",
                       "--input /tmp",
                       "--input /dev/zero"};
  for (const char* args : bad) {
    RunResult run = Shoreline(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    bool explained = run.output.find("usage: shoreline") != std::string::npos ||
                     run.output.find("cannot read the input script") != std::string::npos;
    EXPECT_TRUE(explained) << args << ": " << run.output;
  }
}

TEST_F(HeadlessRunTest, RunsTheHarbourAndKeepsItsSaveAcrossRuns) {
  std::string args = "--headless --scene Harbour --seconds 4 --save " + save.string();
  RunResult first = Shoreline(args);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("launch 1 on this save"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("lighthouse flash 2"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("the gull flies off"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("ran 240 frames"), std::string::npos) << first.output;
  RunResult second = Shoreline(args);
  EXPECT_NE(second.output.find("launch 2 on this save"), std::string::npos) << second.output;
}

TEST_F(HeadlessRunTest, TheDumpsShowTheLoadedSceneAndTheStore) {
  std::filesystem::create_directories(save);
  std::filesystem::path scene = save / "scene.json", prefs = save / "prefs.json";
  RunResult run = Shoreline("--headless --scene Harbour --frames 2 --save " + save.string() +
                            " --dump-scene " + scene.string() + " --dump-prefs " + prefs.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;

  auto dump = nlohmann::json::parse(std::ifstream(scene));
  EXPECT_EQ(dump["activeScene"], "Harbour");
  std::map<std::string, nlohmann::json> objects;
  for (auto& s : dump["scenes"])
    for (auto& o : s["objects"]) objects[o["path"]] = o;
  ASSERT_TRUE(objects.count("Harbour/Buoy3")) << dump.dump(2);
  EXPECT_EQ(objects["Harbour/Buoy3"]["components"][0]["fields"]["speed"], 2.5);
  EXPECT_EQ(objects["Harbour/Buoy3"]["worldPosition"][0], 3.0);
  EXPECT_EQ(objects["Managers"]["components"][1]["fields"]["moneyRecource"], "MoneyRecource");
  EXPECT_EQ(nlohmann::json::parse(std::ifstream(prefs))["DemoLaunches"], 1);
}

// A save folder the game may not write: the game plays on the save as it stands, says so,
// shows the values never saved in the dump and ends with 1; the save is left as it was.
TEST_F(HeadlessRunTest, ASaveThatCannotBeWrittenIsNeverReportedSaved) {
  const std::string args = "--headless --scene Harbour --frames 30 --save " + save.string();
  ASSERT_EQ(Shoreline(args).exitCode, 0);
  const std::filesystem::path prefs = save.string() + ".json";  // beside the folder
  {
    std::string why;
    const auto readOnly = testing_support::MakeReadOnly(save, why);
    if (!readOnly) GTEST_SKIP() << "cannot make the save folder read-only here: " << why;
    const RunResult run = Shoreline(args + " --dump-prefs " + prefs.string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("launch 2 on this save"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("PREFS: cannot write"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("changes not saved"), std::string::npos) << run.output;
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(prefs))["DemoLaunches"],
              (nlohmann::json{{"notSaved", 2}}));
  }
  std::filesystem::remove(prefs);
  const RunResult after = Shoreline(args);
  EXPECT_NE(after.output.find("launch 2 on this save"), std::string::npos) << after.output;
  for (const auto& entry : std::filesystem::directory_iterator(save)) {
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos);
  }
}

// With nothing asked, the program plays its tour: the loading screen hands over to the island,
// a scripted finger taps the start panel away, walks into the first pond and catches fish, then
// dives off the pier; the narrator says so, and the backpack is still full on the next launch.
TEST_F(HeadlessRunTest, TheDefaultRunToursTheGameAndTheBackpackIsKept) {
  std::filesystem::create_directories(save);
  RunResult run = Shoreline("--headless --save " + save.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  size_t at = 0;
  for (const char* line : {"scene Loading", "scene Level1", "the panels close",
                           "the player: swimming", "backpack: Sardine x1", "backpack: Sardine x5",
                           "the player: on foot", "the player: diving", "the player: swimming"}) {
    at = run.output.find(line, at);
    ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line << "\n" << run.output;
  }
  // The next launch restores the backpack and writes back what it holds, not an empty one.
  std::filesystem::path prefs = save / "prefs.json";
  RunResult again = Shoreline("--headless --scene Level1 --frames 2 --save " + save.string() +
                              " --dump-prefs " + prefs.string());
  ASSERT_EQ(again.exitCode, 0) << again.output;
  auto backpack = nlohmann::json::parse(
      nlohmann::json::parse(std::ifstream(prefs))["PlayerBackpack"].get<std::string>());
  EXPECT_GE(backpack["Sardine"].get<int>(), 5) << backpack;
}

// On a slow machine a frame holds a press and the first move, or a release and the next press:
// the tour walks the same path at 10 and at 5 frames a second as at 60.
TEST_F(HeadlessRunTest, TheTourWalksTheSamePathAtALowFrameRate) {
  RunResult reference = Shoreline("--headless --save " + (save / "60").string());
  ASSERT_EQ(reference.exitCode, 0) << reference.output;
  auto path = testing_support::NarratedPath(reference.output);
  ASSERT_GE(path.size(), 6u) << reference.output;
  EXPECT_EQ(path[path.size() - 2].motion, "diving") << reference.output;
  for (const char* step : {"0.1", "0.2"}) {
    SCOPED_TRACE(std::string("a frame step of ") + step);
    RunResult slow =
        Shoreline("--headless --input " SHORELINE_ASSET_DIR "/input/Tour.input --dt " +
                  std::string(step) + " --seconds 40 --save " + (save / step).string());
    ASSERT_EQ(slow.exitCode, 0) << slow.output;
    testing_support::ExpectSamePath(testing_support::NarratedPath(slow.output), path, 1.5f);
  }
}

TEST_F(HeadlessRunTest, AWalkingCapsuleEntersAndLeavesATriggerVolume) {
  std::filesystem::create_directories(save);
  std::filesystem::path scene = save / "scene.json";
  RunResult run = Shoreline("--headless --scene TriggerTest --seconds 6 --save " + save.string() +
                            " --dump-scene " + scene.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // 2.5 units a second from x = -5: the capsule (radius 0.4) meets the 2-wide gate after
  // 1.44 s and clears it after 2.56 s of walking; the physics step after that reports it.
  // Then it turns at x = 5 and comes back in.
  size_t enter = run.output.find("t=1.47 Walker walks into Gate");
  size_t leave = run.output.find("t=2.58 Walker leaves Gate");
  EXPECT_NE(enter, std::string::npos) << run.output;
  EXPECT_NE(leave, std::string::npos) << run.output;
  EXPECT_LT(enter, leave);

  auto dump = nlohmann::json::parse(std::ifstream(scene));
  for (auto& o : dump["scenes"][1]["objects"]) {
    if (o["path"] != "Gate") continue;
    EXPECT_EQ(o["components"][1]["fields"]["visits"], 2) << o.dump(2);
    EXPECT_EQ(o["components"][1]["fields"]["occupied"], true);
  }
}

// The showroom's capsule rides on the touch-drag joystick: a scripted drag to the right moves it
// along world +x while the finger is held, and it stops when the touch ends.
TEST_F(HeadlessRunTest, AScriptedDragRidesTheShowroomCapsule) {
  std::filesystem::create_directories(save);
  std::filesystem::path script = save / "drag.txt", scene = save / "scene.json";
  std::ofstream(script) << "frame 10 down 360 400\n"
                           "frame 11 move 460 400\n"
                           "frame 70 up\n"
                           "frame 100 quit\n";
  RunResult run = Shoreline("--headless --scene Showroom --frames 300 --save " + save.string() +
                            " --input " + script.string() + " --dump-scene " + scene.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("ran 100 frames"), std::string::npos) << "the script quits";
  auto dump = nlohmann::json::parse(std::ifstream(scene));
  for (auto& s : dump["scenes"])
    for (auto& o : s["objects"]) {
      if (o["path"] != "Player") continue;
      // 59 frames of full-strength drag at Speed 5: about 4.9 units to the right.
      EXPECT_NEAR(o["worldPosition"][0].get<double>(), 59 * 5.0 / 60, 0.2) << o.dump();
      EXPECT_NEAR(o["worldPosition"][2].get<double>(), -3.0, 1e-4) << o.dump();
    }
}

// Each of these once ended in an abort or a stack overflow instead.
TEST_F(HeadlessRunTest, ABadSceneEndsTheRunWithOneMessageAndAFailure) {
  std::filesystem::create_directories(save);
  auto write = [&](const std::string& name, const std::string& objects) {
    std::ofstream(save / name) << R"({"objects": [)" + objects + "]}";
    return (save / name).string();
  };
  std::string deep;
  for (int i = 0; i < 25000; ++i) deep += R"({"name": "A", "children": [)";
  deep += R"({"name": "A"})";
  for (int i = 0; i < 25000; ++i) deep += "]}";
  const std::string longName(300, 'T');
  struct Case {
    std::string scene, message;
  };
  const Case cases[] = {
      {write("Bad.json", R"({"name": "Dock", "components": [{"type": "Boat"}]})"),
       "Bad.json: Dock: unknown component type \"Boat\""},
      {"NoSuchScene", "NoSuchScene.json: no such file"},
      {write("Huge.json", R"({"name": "Dock", "position": [1e400, 0, 0]})"),
       "Huge.json: malformed JSON: number overflow parsing '1e400'"},
      {write("Far.json", R"({"name": "Dock", "position": [1e308, 0, 0]})"),
       "Far.json: Dock: position: number out of range (beyond a float)"},
      {write("Big.json", R"({"name": "Dock", "scale": [3.5e38, 1, 1]})"),
       "Big.json: Dock: scale: number out of range (beyond a float)"},
      {write("Deep.json", deep), "Deep.json: A/A/A/"},
      {write("Long.json", R"({"template": ")" + longName + R"("})"),
       "Long.json: " + longName + ": no template"},
      {save.string(), "SCENE: " + save.string() + ": a folder, not a file"},
  };
  for (const Case& c : cases) {
    RunResult run =
        Shoreline("--headless --frames 1 --save " + save.string() + " --scene " + c.scene);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(run.output.rfind("SCENE: ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line: " << run.output;
  }
}

}  // namespace
