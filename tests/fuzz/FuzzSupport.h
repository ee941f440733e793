// What the fuzzers share: a scratch folder of the process's own, the log caught (so a refusal
// can be checked and nothing floods the terminal), input split into parts, and Broken(), which
// stops the run as a finding when a promise of the code does not hold.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace fuzz {

// A finding that is not a crash: libFuzzer keeps the input that made it.
[[noreturn]] inline void Broken(const std::string& what) {
  std::fprintf(stderr, "FUZZ: broken promise: %s\n", what.c_str());
  std::abort();
}

// The fuzzer's bytes as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// `text` cut at each `separator`, at most `most` parts (the last takes the rest).
inline std::vector<std::string_view> Split(std::string_view text, std::string_view separator,
                                           size_t most) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < most) {
    size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.push_back(text);
  return parts;
}

// A folder under the temporary one, removed when the process ends normally.
class Scratch {
 public:
  Scratch() {
    std::string pattern = std::filesystem::temp_directory_path() / "shoreline-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) Broken("no scratch folder");
    path_ = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void Write(const std::filesystem::path& relative, std::string_view bytes) const {
    std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
  // Removes everything inside, keeping the folder.
  void Empty() const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ignored))
      std::filesystem::remove_all(entry.path(), ignored);
  }

 private:
  std::filesystem::path path_;
};

// The log lines of one run, instead of stderr.
class CaughtLog {
 public:
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  engine::LogSink::Scoped scope_{[this](std::string_view line) { lines_.emplace_back(line); }};
};

}  // namespace fuzz
