// Pointer, key and application events read from a text file, for headless runs and tests.
// One event a line, due at a frame (counted from 1, as Time::frameCount) or at a time
// (seconds of unscaled time since the run began); positions in screen pixels, y up:
//
//   frame 30 down 360 900        the primary pointer goes down at (360, 900)
//   frame 31 move 360 700
//   frame 120 up                 ("up X Y" also moves it)
//   frame 200 key c              pressed and released within that frame
//   time 1.5 keydown keypad_enter
//   time 3 keyup keypad_enter
//   frame 400 pause              also "resume" and "quit"
//   frame 12 fingerdown 1 200 300   a touch screen's finger (also fingermove, fingerup)
//
// A recorded session (see InputRecorder) also gives each frame's step and the screen's size, due
// before the frame runs, and the seed of the run it came from:
//
//   seed 7
//   frame 1 size 720 1280
//   frame 1 step 0.0166667
//
// Blank lines and lines beginning with # are skipped. Events run in file order: each waits for
// its moment and for the lines above it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/InputState.h"

namespace engine {

class ScriptedInput {
 public:
  struct Step {
    enum class Kind : uint8_t { Input, Pause, Resume, Quit };
    bool atTime = false;  // due at `time` rather than at `frame`
    uint64_t frame = 0;
    double time = 0;
    Kind kind = Kind::Input;
    InputEvent event;  // for Kind::Input
  };

  // A script is typed or written by a tool, a line a frame at most: a file past this is not one.
  static constexpr size_t kMostBytes = size_t(16) << 20;

  // A bad line is logged once ("INPUT: <source>:<line>: ...") and skipped.
  static ScriptedInput Parse(std::string_view text, std::string_view source);
  // Reads and parses a file; nothing, with the reason in `error`, when it is missing, a folder,
  // unreadable or longer than kMostBytes.
  static std::optional<ScriptedInput> Read(const std::string& path, std::string& error);
  // As Read, saying in one line that the run goes on without the script.
  static std::optional<ScriptedInput> Load(const std::string& path);

  // The steps due at this frame and time that have not run yet, in file order.
  std::span<const Step> TakeDue(uint64_t frame, double time);

  // A recorded run's frame step for `frame`, and the screen's size from `frame` on; nothing for
  // a frame the script does not say. Frames are asked for in order.
  std::optional<float> FrameStep(uint64_t frame);
  std::optional<glm::ivec2> ScreenSize(uint64_t frame);
  // The seed of the recorded run, if the script gives one.
  std::optional<uint64_t> seed() const { return seed_; }
  // The frame of the last "quit", if any: a recorded run ends there.
  std::optional<uint64_t> QuitFrame() const;

  // The script line of an event, in the form Parse reads back exactly ("frame 3 down 1.5 2");
  // empty for what a script cannot say (a mouse button besides the primary one, which the game
  // never reads).
  static std::string Line(uint64_t frame, const InputEvent& event);
  static std::string Line(uint64_t frame, Step::Kind kind);

 private:
  template <class T>
  struct PerFrame {
    std::vector<std::pair<uint64_t, T>> values;  // in frame order
    size_t next = 0;
    std::optional<T> At(uint64_t frame);
  };

  std::vector<Step> steps_;
  size_t next_ = 0;
  PerFrame<float> frameSteps_;
  PerFrame<glm::ivec2> screenSizes_;
  std::optional<uint64_t> seed_;
};

}  // namespace engine
