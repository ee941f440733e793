// Runs the real program the way the README and CI do, and checks what it says and keeps.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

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
                       "--seed 1x"};
  for (const char* args : bad) {
    RunResult run = Shoreline(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_NE(run.output.find("usage: shoreline"), std::string::npos) << args;
  }
}

TEST_F(HeadlessRunTest, RunsTheHarbourAndKeepsItsSaveAcrossRuns) {
  std::string args = "--headless --seconds 4 --save " + save.string();
  RunResult first = Shoreline(args);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("launch 1 on this save"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("lighthouse flash 2"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("the gull flies off"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("ran 240 frames"), std::string::npos) << first.output;
  RunResult second = Shoreline(args);
  EXPECT_NE(second.output.find("launch 2 on this save"), std::string::npos) << second.output;
}

}  // namespace
