/*
 * Writes a run as script lines in the order ScriptedInput will read them back. Open writes the
 * seed, BeginFrame then opens each frame with the events held for it, its size if changed and its
 * step, and Finish ends the script with a quit. Events for a later frame wait in pending_.
 */
#include "engine/platform/InputRecorder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "engine/core/Time.h"

namespace engine {

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::string& path, uint64_t seed,
                                                   std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = std::strerror(errno);
    return nullptr;
  }
  out << "# a recorded session: shoreline --headless --input " << path << " replays it\n"
      << "seed " << seed << "\n";
  return std::unique_ptr<InputRecorder>(new InputRecorder(std::move(out)));
}

void InputRecorder::Write(const std::string& line) {
  if (!line.empty()) out_ << line << '\n';
}

void InputRecorder::BeginFrame(uint64_t frame, float dt, glm::ivec2 size) {
  out_.flush();
  frame_ = frame;
  out_ << pending_;
  pending_.clear();
  if (size != size_) {
    size_ = size;
    Write("frame " + std::to_string(frame) + " size " + std::to_string(size.x) + " " +
          std::to_string(size.y));
  }
  // The step the world takes: a window frame slower than the longest step (a first frame that
  // compiles its shaders) is cut to it there, and in the replay alike.
  dt = std::min(dt, Time::maximumDeltaTime());
  char step[48];
  auto [end, error] = std::to_chars(step, step + sizeof step, dt);
  Write("frame " + std::to_string(frame) + " step " +
        std::string(step, error == std::errc() ? end : step));
}

void InputRecorder::Event(uint64_t frame, const InputEvent& event) {
  std::string line = ScriptedInput::Line(frame, event);
  if (line.empty()) return;
  // An event pushed during frame 7 counts in frame 8, yet a pause may still be written for frame
  // 7. Replay stops at the first step not yet due, so a frame 8 line written first would delay
  // that pause.
  if (frame > frame_)
    pending_ += line + '\n';
  else
    Write(line);
}

void InputRecorder::App(uint64_t frame, ScriptedInput::Step::Kind kind) {
  Write(ScriptedInput::Line(frame, kind));
}

bool InputRecorder::Finish(uint64_t lastFrame) {
  App(lastFrame, ScriptedInput::Step::Kind::Quit);
  // Closing writes out what is still buffered, so the check after it covers those bytes too.
  out_.close();
  return !out_.fail();
}

}  // namespace engine
