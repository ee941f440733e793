// A content folder of its own for one test: write scene, template and data files into it while
// it is the Assets folder; every asset read from it is forgotten when it ends. Also catches the
// log lines of the test, since bad content is reported there.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"

namespace testing_support {

class TempAssets {
 public:
  TempAssets() : previous_(engine::Assets::Folder()) {
    std::string pattern = std::filesystem::temp_directory_path() / "shoreline-assets-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category());
    path_ = pattern;
    engine::Assets::Reset();
    engine::Assets::SetFolder(path_);
  }
  ~TempAssets() {
    engine::Assets::Reset();
    engine::Assets::SetFolder(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  // Writes `text` to <folder>/<relative>, such as "scenes/Bay.json", and gives its path. A
  // folder linked to the shipped content is never written through.
  std::filesystem::path Write(std::string_view relative, std::string_view text) const {
    std::filesystem::path file = path_ / relative;
    if (std::filesystem::is_symlink(path_ / *std::filesystem::path(relative).begin()))
      throw std::invalid_argument("a test writes into a linked folder: " + file.string());
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  const std::filesystem::path& path() const { return path_; }

  // The log lines so far, taken.
  std::vector<std::string> TakeLog() {
    std::vector<std::string> taken;
    taken.swap(log_);
    return taken;
  }

 private:
  std::filesystem::path previous_, path_;
  std::vector<std::string> log_;
  engine::LogSink::Scoped capture_{[this](std::string_view line) { log_.emplace_back(line); }};
};

}  // namespace testing_support
