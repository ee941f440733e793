// The diagnostic log: plain lines without a level. Engine modules prefix their own lines
// ("PREFS: ...", "SCENE: ..."); game lines are written as they stand.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Writes one line to the current sinks (stderr unless redirected).
void Log(std::string_view line);
// A line written every frame: to the log file or a test's capture, never to the terminal,
// where it would drown everything else. Not flushed line by line, so a frame that traces makes
// no system call for it.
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
