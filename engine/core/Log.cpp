/*
 * Sends each line to one sink, chosen in the order capture, file, stderr, using state shared by
 * the whole process.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <memory>

namespace engine {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::unique_ptr<std::FILE, FileCloser> g_file;
LogSink::Capture g_capture;

}  // namespace

void Log(std::string_view line) {
  if (g_capture) {
    g_capture(line);
    return;
  }
  std::FILE* out = g_file ? g_file.get() : stderr;
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
  std::fflush(out);
}

void Trace(std::string_view line) {
  if (g_capture || g_file) Log(line);
}

bool LogSink::ToFile(const std::string& path) {
  // The old sink stays in use when opening fails, as it is replaced only afterwards.
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (!f) return false;
  g_file.reset(f);
  return true;
}

void LogSink::ToStderr() { g_file.reset(); }

// Guards nest, each restoring the capture it replaced, so they must end in reverse order.
LogSink::Scoped::Scoped(Capture capture) : previous_(std::move(g_capture)) {
  g_capture = std::move(capture);
}

LogSink::Scoped::~Scoped() { g_capture = std::move(previous_); }

}  // namespace engine
