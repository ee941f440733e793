// The diagnostic log: plain lines without a level. Engine modules prefix their own lines
// ("PREFS: ...", "SCENE: ..."); game lines are written as they stand.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Writes one line to the current sink (stderr unless redirected).
void Log(std::string_view line);
// A line written every frame: to the log file or a test's capture, never to the terminal,
// where it would drown everything else.
void Trace(std::string_view line);

class LogSink {
 public:
  // Sends every line to this file (appending); false when it cannot be opened.
  static bool ToFile(const std::string& path);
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
