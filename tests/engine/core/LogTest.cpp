/*
 * Checks where log lines end up for each kind of sink: the terminal, a plain file, a rotating file
 * and a scoped capture. The sink is shared by the whole process, so each test that sends it to a
 * file calls ToStderr before it ends, and a capture lasts as long as its block. What reaches the
 * terminal is seen by pointing descriptor 2 at a temporary file for the length of one call.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

using namespace engine;

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// Runs `write` with stderr sent to a file, and gives what reached it.
template <class F>
std::string Stderr(F write) {
  // The process id keeps test runs going on at the same time from writing to one another's file.
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("shoreline-stderr-" + std::to_string(::getpid()));
  // Text still buffered from before must leave now, or it would land in the file and count as
  // output of `write`.
  std::fflush(stderr);
  // This duplicate is the one way back to the real stderr once descriptor 2 points at the sink.
  int saved = ::dup(2);
  std::FILE* sink = std::fopen(file.c_str(), "w");
  ::dup2(::fileno(sink), 2);
  write();
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  std::fclose(sink);
  std::string text = ReadAll(file);
  std::filesystem::remove(file);
  return text;
}

TEST(LogTest, LinesGoToTheTerminalButPerFrameTracesOnlyToAFileOrACapture) {
  EXPECT_EQ(Stderr([] {
              Log("PREFS: a line");
              Trace("sfx pool: 3 free sources");
            }),
            "PREFS: a line\n");

  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("shoreline-log-" + std::to_string(::getpid()));
  ASSERT_TRUE(LogSink::ToFile(file.string()));
  Log("one");
  Trace("two");
  LogSink::ToStderr();
  EXPECT_EQ(ReadAll(file), "one\ntwo\n");
  std::filesystem::remove(file);

  std::vector<std::string> captured;
  {
    LogSink::Scoped capture([&](std::string_view line) { captured.emplace_back(line); });
    Trace("three");
    Debug("four");
  }
  EXPECT_EQ(captured, (std::vector<std::string>{"three", "four"}));
}

// The program's own log keeps the terminal too; a debug line goes to the file alone, at once.
TEST(LogTest, DebugLinesReachTheProgramsLogFileButNotItsTerminal) {
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("shoreline-debug-" + std::to_string(::getpid()));
  ASSERT_TRUE(LogSink::ToRotatingFile(file.string(), 0, 1 << 20));
  EXPECT_EQ(Stderr([] {
              Log("PREFS: a line");
              Debug("mathf 3 itemCount  5 count 3");
            }),
            "PREFS: a line\n");
  // Read while the file is still the sink, so the lines are there just because each was flushed as
  // it was written.
  EXPECT_EQ(ReadAll(file), "PREFS: a line\nmathf 3 itemCount  5 count 3\n") << "flushed";
  LogSink::ToStderr();
  std::filesystem::remove(file);
}

// The store's writer and the work that gets the game ready log beside the frame thread: each
// line arrives whole, in the file and in a capture.
TEST(LogTest, LinesFromThreadsAtOnceArriveWhole) {
  constexpr int kLines = 2000;
  auto logFrom = [](const char* text) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
      threads.emplace_back([text] {
        for (int i = 0; i < kLines; ++i) Log(text);
      });
    for (auto& thread : threads) thread.join();
  };
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("shoreline-log-" + std::to_string(::getpid()));
  ASSERT_TRUE(LogSink::ToFile(file.string()));
  logFrom("SCENE: a line written by one of two threads");
  LogSink::ToStderr();
  std::ifstream in(file);
  int whole = 0;
  for (std::string line; std::getline(in, line);)
    whole += line == "SCENE: a line written by one of two threads";
  // Two threads of 2000 lines make 4000; a line torn or mixed with another fails the comparison
  // and lowers the count.
  EXPECT_EQ(whole, 2 * kLines);
  std::filesystem::remove(file);

  std::vector<std::string> captured;
  {
    // The callback appends to the vector with no lock of its own, so it relies on the sink to call
    // it for one line at a time.
    LogSink::Scoped capture([&](std::string_view line) { captured.emplace_back(line); });
    logFrom("PREFS: another");
  }
  EXPECT_EQ(captured.size(), size_t(2 * kLines));
}

}  // namespace
