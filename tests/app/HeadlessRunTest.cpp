// Runs the real program the way the README and CI do, and checks what it says and keeps.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/NarratedPath.h"
#include "tests/support/SaveObstacles.h"

namespace {

struct RunResult {
  int exitCode;
  std::string output;
};

// The user's folders of the program's runs, away from the real ones: the log, the window state.
const std::filesystem::path& UserFolders() {
  static const std::filesystem::path folders =
      std::filesystem::temp_directory_path() / ("shoreline-home-" + std::to_string(::getpid()));
  return folders;
}

RunResult Shoreline(const std::string& args) {
  const std::string home = UserFolders().string();
  std::string command = "XDG_STATE_HOME=" + home + "/state XDG_CONFIG_HOME=" + home +
                        "/config " + std::string(SHORELINE_BINARY) + " " + args + " 2>&1";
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
  ~HeadlessRunTest() override {
    std::filesystem::remove_all(save);
    std::filesystem::remove_all(UserFolders());
  }
};

TEST_F(HeadlessRunTest, VersionAndHelpSayWhatTheyShould) {
  RunResult version = Shoreline("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, "shoreline " SHORELINE_VERSION "\n");
  RunResult help = Shoreline("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("The log is kept in " + UserFolders().string() +
                             "/state/shoreline/shoreline.log"),
            std::string::npos)
      << help.output;
}

// Each run's log goes to the state folder as well as the terminal; the runs before are kept
// beside it, the oldest dropped.
TEST_F(HeadlessRunTest, TheLogIsKeptInTheStateFolderAndRotated) {
  const std::filesystem::path log = UserFolders() / "state/shoreline/shoreline.log";
  for (int run = 1; run <= 6; ++run) {
    RunResult r = Shoreline("--headless --scene Harbour --frames 2 --seed " + std::to_string(run) +
                            " --save " + save.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("ran 2 frames"), std::string::npos) << "the terminal still hears";
  }
  auto read = [](const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_NE(read(log).find("ran 2 frames"), std::string::npos);
  for (int kept = 1; kept <= 4; ++kept)
    EXPECT_TRUE(std::filesystem::exists(log.string() + "." + std::to_string(kept))) << kept;
  EXPECT_FALSE(std::filesystem::exists(log.string() + ".5"));
}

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
                       "--input /dev/zero",
                       "--save-trace /nonexistent/save.trace"};
  for (const char* args : bad) {
    RunResult run = Shoreline(std::string(args) + " --save " + save.string());
    EXPECT_EQ(run.exitCode, 2) << args;
    bool explained = run.output.find("usage: shoreline") != std::string::npos ||
                     run.output.find("cannot read the input script") != std::string::npos ||
                     run.output.find("cannot write the save trace") != std::string::npos;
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

// The scene dump without the objects of the given root paths.
nlohmann::json DumpWithout(const std::filesystem::path& file, std::set<std::string> roots) {
  auto dump = nlohmann::json::parse(std::ifstream(file));
  for (auto& scene : dump["scenes"]) {
    auto& objects = scene["objects"];
    nlohmann::json kept = nlohmann::json::array();
    for (auto& object : objects) {
      const std::string path = object["path"];
      if (!roots.count(path.substr(0, path.find('/')))) kept.push_back(object);
    }
    objects = kept;
  }
  return dump;
}

std::vector<std::map<std::string, double>> ReadCsv(const std::filesystem::path& file,
                                                   std::vector<std::string>& header) {
  std::ifstream in(file);
  std::string line;
  std::vector<std::map<std::string, double>> rows;
  auto cells = [](const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
      if (c == ',')
        out.emplace_back();
      else
        out.back().push_back(c);
    }
    return out;
  };
  if (std::getline(in, line)) header = cells(line);
  while (std::getline(in, line)) {
    auto values = cells(line);
    std::map<std::string, double> row;
    for (size_t i = 0; i < values.size() && i < header.size(); ++i)
      row[header[i]] = std::stod(values[i]);
    rows.push_back(row);
  }
  return rows;
}

// The built-in player plays headless from a fresh save; its run is recorded and reported. The
// recording replays without the player to the same save and scene, and the report's series add
// up to what the save holds.
TEST_F(HeadlessRunTest, AutoplayIsRecordedReplayedAndReported) {
  std::filesystem::create_directories(save);
  const auto recording = save / "session.input", report = save / "report.html";
  const std::string keep = " --save " + (save / "played").string();
  RunResult played = Shoreline("--headless --autoplay --seconds 150 --seed 3" + keep +
                               " --record " + recording.string() + " --report " +
                               report.string() + " --dump-scene " + (save / "a.json").string() +
                               " --dump-prefs " + (save / "a.prefs.json").string());
  ASSERT_EQ(played.exitCode, 0) << played.output;
  EXPECT_NE(played.output.find("level 1  money "), std::string::npos) << "the progress line";

  RunResult replayed = Shoreline("--headless --input " + recording.string() + " --save " +
                                 (save / "replayed").string() + " --dump-scene " +
                                 (save / "b.json").string() + " --dump-prefs " +
                                 (save / "b.prefs.json").string());
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  EXPECT_NE(replayed.output.find("ran 9000 frames"), std::string::npos) << replayed.output;
  const auto prefs = nlohmann::json::parse(std::ifstream(save / "a.prefs.json"));
  EXPECT_EQ(prefs, nlohmann::json::parse(std::ifstream(save / "b.prefs.json")));
  EXPECT_EQ(DumpWithout(save / "a.json", {"AutoPlayer", "SessionLog"}),
            DumpWithout(save / "b.json", {}));

  // The report: a row every 5 s, totals that only grow, and the last row is the save.
  std::vector<std::string> header;
  auto rows = ReadCsv(save / "report.csv", header);
  ASSERT_GE(rows.size(), 30u);
  EXPECT_EQ(header[0], "time_s");
  for (size_t i = 1; i + 1 < rows.size(); ++i) {
    EXPECT_NEAR(rows[i]["time_s"], 5.0 * double(i), 0.05) << i;
    for (const char* total : {"money_earned", "caught_Sardine", "delivered_Sardine",
                              "dishes_cooked", "dishes_served", "customers_paid"})
      EXPECT_GE(rows[i][total], rows[i - 1][total]) << total << " at row " << i;
  }
  auto& last = rows.back();
  EXPECT_NEAR(last["time_s"], 150, 0.05);
  EXPECT_EQ(last["money_held"], prefs["MoneyRecource"].get<double>());
  EXPECT_EQ(last["money_held"], last["money_earned"] - last["money_spent"]);
  EXPECT_EQ(last["bills_on_pile"], prefs["MoneyStacker"].get<double>());
  EXPECT_GT(last["customers_paid"], 0);
  // What was caught and not delivered is in the backpack; what was cooked and not eaten is
  // on the rail's plates.
  auto backpack = nlohmann::json::parse(prefs["PlayerBackpack"].get<std::string>());
  EXPECT_EQ(last["caught_Sardine"] - last["delivered_Sardine"], backpack["Sardine"].get<double>());
  EXPECT_EQ(last["dishes_cooked"] - last["dishes_served"], prefs["Level1Rail"].get<double>());
  std::ifstream html(report);
  std::string page((std::istreambuf_iterator<char>(html)), {});
  EXPECT_NE(page.find("Time to each level"), std::string::npos);
  size_t plots = 0;
  for (size_t at = page.find("<svg"); at != std::string::npos; at = page.find("<svg", at + 1))
    ++plots;
  EXPECT_EQ(plots, 6u);
}

}  // namespace
