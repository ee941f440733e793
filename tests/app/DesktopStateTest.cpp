// The window's state file and the desktop settings: what is written reads back the same, and a
// damaged file gives the defaults and is never lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/DesktopState.h"
#include "engine/core/Log.h"

namespace {

struct DesktopStateTest : ::testing::Test {
  // The process id keeps test processes running at the same time out of each other's folder.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("shoreline-desktop-" + std::to_string(::getpid()));
  // Nothing creates the "shoreline" subfolder beforehand, so the first Save has to.
  std::filesystem::path file = folder / "shoreline/window.json";
  std::vector<std::string> log;
  // Declared after log, so it is destroyed first and never appends to a dead vector.
  engine::LogSink::Scoped capture{[this](std::string_view line) { log.emplace_back(line); }};
  ~DesktopStateTest() override { std::filesystem::remove_all(folder); }
  void Write(const std::filesystem::path& to, const std::string& text) {
    std::filesystem::create_directories(to.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // Load.
    std::ofstream(to) << text;
  }
};

TEST_F(DesktopStateTest, TheWindowStateReadsBackAsItWasSaved) {
  // Covers a negative coordinate and a position left unset.
  const WindowState states[] = {
      {.width = 600, .height = 900, .x = 40, .y = -20, .fullscreen = false, .maximized = false},
      {.width = 1280, .height = 720, .x = {}, .y = {}, .fullscreen = true, .maximized = true},
  };
  for (const WindowState& state : states) {
    ASSERT_TRUE(state.Save(file));  // makes the folder, replaces the last one
    EXPECT_EQ(WindowState::Load(file), state);
  }
  // No ".new" file may remain beside the saved one.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
  // A missing file is no damage: it gives nullopt and logs nothing.
  EXPECT_EQ(WindowState::Load(folder / "none.json"), std::nullopt);
  EXPECT_TRUE(log.empty());
}

TEST_F(DesktopStateTest, ADamagedWindowStateGivesTheDefaultsAndIsKeptAside) {
  // In turn: cut-off JSON, an array for an object, a zero width, text for a number, and x without
  // y.
  const char* damaged[] = {"{\"width\": 600", "[1, 2]", "{\"width\": 0, \"height\": 10}",
                           "{\"width\": \"wide\", \"height\": 10}",
                           "{\"width\": 600, \"height\": 900, \"x\": 5}"};
  for (const char* text : damaged) {
    Write(file, text);
    EXPECT_EQ(WindowState::Load(file), std::nullopt) << text;
    // The same ".damaged" name serves each round, so it must hold this round's text, not the last
    // one's.
    std::ifstream aside(file.string() + ".damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(log.size(), 1u) << text;
    EXPECT_NE(log[0].find("is damaged"), std::string::npos);
    // Emptied so that the next round again expects exactly one line.
    log.clear();
  }
}

TEST_F(DesktopStateTest, TheSettingsFileSaysWhetherToMuteWhenUnfocused) {
  const std::filesystem::path settings = folder / "settings.json";
  EXPECT_FALSE(DesktopSettings::Load(settings).muteWhenUnfocused);
  Write(settings, R"({"muteWhenUnfocused": true})");
  EXPECT_TRUE(DesktopSettings::Load(settings).muteWhenUnfocused);
  Write(settings, R"({"muteWhenUnfocused": "yes"})");
  EXPECT_FALSE(DesktopSettings::Load(settings).muteWhenUnfocused);
  // The count spans all three loads: only the wrongly typed value logs, not the missing file or
  // the valid one.
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(settings)) << "a player's file is never moved";
}

}  // namespace
