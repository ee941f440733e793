// The diagnostic log: plain lines, of three kinds that decide where a line goes (messages to
// the terminal and the log file; debug lines and per-frame traces to the log file alone).
// Engine modules prefix their own lines ("PREFS: ...", "SCENE: ..."); game lines are written
// as they stand.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Writes one line to the current sinks (stderr unless redirected).
void Log(std::string_view line);
// A debug line, for whoever reads the log after the run (a value shown to follow a computation,
// what a run would otherwise print as it goes): to the log file or a test's capture, never to
// the terminal, where a player or a headless run's watcher wants only real messages.
void Debug(std::string_view line);
// A line written every frame: where a debug line goes, but not flushed line by line, so a frame
// that traces makes no system call for it.
void Trace(std::string_view line);

class LogSink {
 public:
  // Sends every line to this file (appending) instead of stderr; false when it cannot be opened.
  static bool ToFile(const std::string& path);
  // The program's own log: every line to stderr and to `path`, whose folder is made if needed.
  // Each call first moves the earlier logs along (path.1 ... path.<kept>, the oldest dropped),
  // and so does a file that grows past `maxBytes` during the run, so the logs never take more
  // than (kept + 1) x maxBytes. False, with stderr alone kept, when the file cannot be opened.
  static bool ToRotatingFile(const std::string& path, int kept, uint64_t maxBytes);
  static void ToStderr();
  // Hands every line to `capture` until the returned guard ends; used by tests.
  using Capture = std::function<void(std::string_view)>;
  class Scoped {
   public:
    explicit Scoped(Capture capture);
    ~Scoped();
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

   private:
    Capture previous_;
  };
};

}  // namespace engine
