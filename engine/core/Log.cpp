#include "engine/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

struct Sinks {
  std::unique_ptr<std::FILE, FileCloser> file;
  bool toStderr = true;  // besides the file
  // A rotating file's place and limits; maxBytes 0 for a plain file.
  std::filesystem::path path;
  int kept = 0;
  uint64_t maxBytes = 0, written = 0;
};

Sinks g_sinks;
LogSink::Capture g_capture;
// Lines come from more than one thread (the store's writer, the work that gets the game ready
// while the window opens): one at a time, whole. Recursive, so a capture may log.
std::recursive_mutex g_lock;

// path.<kept> is dropped, path.<n> becomes path.<n+1>, and path becomes path.1.
void MoveAlong(const std::filesystem::path& path, int kept) {
  std::error_code ignored;
  auto numbered = [&](int n) {
    return std::filesystem::path(path.string() + "." + std::to_string(n));
  };
  std::filesystem::remove(numbered(kept), ignored);
  for (int n = kept - 1; n >= 1; --n)
    std::filesystem::rename(numbered(n), numbered(n + 1), ignored);
  if (kept > 0) std::filesystem::rename(path, numbered(1), ignored);
}

bool OpenRotating() {
  MoveAlong(g_sinks.path, g_sinks.kept);
  g_sinks.file.reset(std::fopen(g_sinks.path.c_str(), "a"));
  g_sinks.written = 0;
  return g_sinks.file != nullptr;
}

void Write(std::string_view line, bool flush) {
  std::FILE* file = g_sinks.file.get();
  if (file) {
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputc('\n', file);
    if (flush) std::fflush(file);
    g_sinks.written += line.size() + 1;
    if (g_sinks.maxBytes > 0 && g_sinks.written > g_sinks.maxBytes && !OpenRotating())
      g_sinks.maxBytes = 0;  // the folder went away: stderr alone from here on
  }
}

// Debug lines and traces: the log file or a capture, never the terminal.
void LogOnly(std::string_view line, bool flush) {
  if (g_capture)
    g_capture(line);
  else
    Write(line, flush);
}

}  // namespace

void Log(std::string_view line) {
  std::lock_guard lock(g_lock);
  if (g_capture) {
    g_capture(line);
    return;
  }
  if (!g_sinks.file || g_sinks.toStderr) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  Write(line, true);
}

void Debug(std::string_view line) {
  std::lock_guard lock(g_lock);
  LogOnly(line, true);
}

void Trace(std::string_view line) {
  std::lock_guard lock(g_lock);
  LogOnly(line, false);
}

bool LogSink::ToFile(const std::string& path) {
  std::lock_guard lock(g_lock);
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (!f) return false;
  g_sinks = Sinks{};
  g_sinks.file.reset(f);
  g_sinks.toStderr = false;
  return true;
}

bool LogSink::ToRotatingFile(const std::string& path, int kept, uint64_t maxBytes) {
  std::lock_guard lock(g_lock);
  g_sinks = Sinks{};
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  g_sinks.path = path;
  g_sinks.kept = kept;
  g_sinks.maxBytes = maxBytes;
  return OpenRotating();
}

void LogSink::ToStderr() {
  std::lock_guard lock(g_lock);
  g_sinks = Sinks{};
}

LogSink::Scoped::Scoped(Capture capture) {
  std::lock_guard lock(g_lock);
  previous_ = std::move(g_capture);
  g_capture = std::move(capture);
}

LogSink::Scoped::~Scoped() {
  std::lock_guard lock(g_lock);
  g_capture = std::move(previous_);
}

}  // namespace engine
