// Records a run's input as a script that ScriptedInput replays frame for frame: the seed, each
// frame's step and the screen's size when it changes, every pointer, finger and key event at the
// frame it counts in, the pauses and resumes, and a quit at the last frame. A headless run of
// the script on the same save ends in the same state. Lines are flushed as each frame begins, so
// a crash keeps the frames before it.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/ScriptedInput.h"

namespace engine {

class InputRecorder {
 public:
  // None, with the reason in `error`, when the file cannot be written.
  static std::unique_ptr<InputRecorder> Open(const std::string& path, uint64_t seed,
                                             std::string& error);

  // Before frame `frame` runs with step `dt` on a screen of `size`.
  void BeginFrame(uint64_t frame, float dt, glm::ivec2 size);
  void Event(uint64_t frame, const InputEvent& event);
  void App(uint64_t frame, ScriptedInput::Step::Kind kind);
  // Writes the quit at `lastFrame` and closes; false when anything failed to be written.
  bool Finish(uint64_t lastFrame);

 private:
  explicit InputRecorder(std::ofstream out) : out_(std::move(out)) {}
  void Write(const std::string& line);

  std::ofstream out_;
  glm::ivec2 size_{0};
  uint64_t frame_ = 0;   // the frame begun last
  std::string pending_;  // events for the frame after it, written when it begins

};

}  // namespace engine
