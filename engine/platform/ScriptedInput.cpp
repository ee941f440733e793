/*
 * Turns script text into steps, hands them out as their frame or time comes, and writes events
 * back as lines of the same form. Parse splits each line into words and ParseLine fills either an
 * input step or a frame's step or screen size; a line that makes no sense is logged and skipped,
 * and the rest still counts. TakeDue and PerFrame::At move forward through their lists and do not
 * go back, so frames must be asked for in rising order. Line has to use words that ParseLine
 * accepts, or a recording would not replay.
 */
#include "engine/platform/ScriptedInput.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using Kind = ScriptedInput::Step::Kind;
using Type = InputEvent::Type;

// The words are views into the line, so its text must outlive them. A carriage return counts as
// space, so files with Windows line ends read the same.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word must be the number: "12px" stops at "p", short of the word's end, and is refused.
// Infinity and NaN are refused for floats, which keeps them out of positions and times.
template <class T>
bool Number(std::string_view word, T& out) {
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(out)) return false;
  return error == std::errc() && end == word.data() + word.size();
}

// The word in double quotes, for messages.
std::string Quoted(std::string_view word) { return std::string("\"").append(word).append("\""); }

// What a line says besides an event: a recorded frame's step or screen size.
struct FrameLine {
  std::optional<float> step;
  std::optional<glm::ivec2> size;
};

// Fills `step` (or `frameLine`) from one line's words; the error text when the line makes no
// sense.
std::string ParseLine(const std::vector<std::string_view>& w, ScriptedInput::Step& step,
                      FrameLine& frameLine) {
  // The code below reads w[0] to w[2] unchecked, so this test must stay first.
  if (w.size() < 3) return "expected \"frame N EVENT ...\" or \"time SECONDS EVENT ...\"";
  if (w[0] == "frame") {
    if (!Number(w[1], step.frame)) return Quoted(w[1]) + " is not a frame number";
  } else if (w[0] == "time") {
    step.atTime = true;
    if (!Number(w[1], step.time) || step.time < 0)
      return Quoted(w[1]) + " is not a time in seconds";
  } else {
    return "a line begins with \"frame\" or \"time\", not \"" + std::string(w[0]) + "\"";
  }
  std::string_view event = w[2];
  size_t args = w.size() - 3;
  // Reads w[3] and w[4], so call it only once args is known to be 2.
  auto position = [&]() -> std::string {
    if (!Number(w[3], step.event.position.x) || !Number(w[4], step.event.position.y))
      return Quoted(event) + " needs two numbers X Y in screen pixels";
    return {};
  };
  // These two fill frameLine and leave the event alone; Parse sees that and adds no input step for
  // the line.
  if (event == "step" || event == "size") {
    if (step.atTime) return Quoted(event) + " is given for a frame, not a time";
    if (event == "step") {
      float dt = 0;
      if (args != 1 || !Number(w[3], dt) || !(dt > 0 && dt <= 1))
        return "\"step\" needs one frame step in seconds, above 0 and at most 1";
      frameLine.step = dt;
      return {};
    }
    glm::ivec2 size;
    if (args != 2 || !Number(w[3], size.x) || !Number(w[4], size.y) || size.x < 1 || size.y < 1 ||
        size.x > 16384 || size.y > 16384)
      return "\"size\" needs a width and a height from 1 to 16384 pixels";
    frameLine.size = size;
    return {};
  }
  if (event == "fingerdown" || event == "fingermove" || event == "fingerup") {
    // Ids below 0 are refused because InputState uses -1 for no finger acting as the pointer.
    if (args != 3 || !Number(w[3], step.event.id) || step.event.id < 0 ||
        !Number(w[4], step.event.position.x) || !Number(w[5], step.event.position.y))
      return Quoted(event) + " needs a finger id and X Y";
    step.event.type = event == "fingerdown"   ? Type::FingerDown
                      : event == "fingermove" ? Type::FingerMove
                                              : Type::FingerUp;
    return {};
  }
  if (event == "stick") {  // a gamepad's left stick along one axis: 0 is x, 1 is y
    if (args != 2 || !Number(w[3], step.event.id) || step.event.id < 0 || step.event.id > 1 ||
        !Number(w[4], step.event.axis) || !(step.event.axis >= -1 && step.event.axis <= 1))
      return "\"stick\" needs an axis 0 or 1 and a tilt from -1 to 1";
    step.event.type = Type::StickAxis;
    step.event.hasPosition = false;
    return {};
  }
  if (event == "down" || event == "move") {
    if (args != 2) return Quoted(event) + " needs X Y";
    step.event.type = event == "down" ? Type::ButtonDown : Type::PointerMove;
    return position();
  }
  if (event == "up") {
    step.event.type = Type::ButtonUp;
    if (args == 0) {
      // A bare "up" releases the button where the pointer already is.
      step.event.hasPosition = false;
      return {};
    }
    if (args != 2) return "\"up\" takes nothing or X Y";
    return position();
  }
  if (event == "key" || event == "keydown" || event == "keyup") {
    if (args != 1) return Quoted(event) + " needs one key name";
    auto key = KeyFromName(w[3]);
    if (!key) return "unknown key \"" + std::string(w[3]) + "\"";
    // "key" comes out as a press here; Parse adds the release.
    step.event.type = event == "keyup" ? Type::KeyUp : Type::KeyDown;
    step.event.key = *key;
    return {};
  }
  static constexpr std::pair<std::string_view, Kind> kApp[] = {
      {"pause", Kind::Pause}, {"resume", Kind::Resume}, {"quit", Kind::Quit}};
  for (auto [name, kind] : kApp) {
    if (event != name) continue;
    if (args != 0) return Quoted(event) + " takes nothing more";
    step.kind = kind;
    return {};
  }
  return "unknown event \"" + std::string(event) +
         "\" (expected down, move, up, key, keydown, keyup, stick, pause, resume or quit)";
}

}  // namespace

ScriptedInput ScriptedInput::Parse(std::string_view text, std::string_view source) {
  ScriptedInput script;
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // On a last line without a newline, end + 1 would wrap to 0 and give the same text again, so
    // the loop would not end.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Blank and comment lines are counted too, so the number in a message matches the file.
    ++number;
    auto words = Words(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    auto skip = [&](const std::string& error) {
      Log("INPUT: " + std::string(source) + ":" + std::to_string(number) + ": " + error +
          "; line skipped");
    };
    // Handled before ParseLine, which would refuse a line of two words. With several seed lines
    // the last good one stands.
    if (words[0] == "seed") {
      uint64_t seed = 0;
      if (words.size() != 2 || !Number(words[1], seed))
        skip("\"seed\" needs one whole number");
      else
        script.seed_ = seed;
      continue;
    }
    Step step;
    FrameLine frameLine;
    if (std::string error = ParseLine(words, step, frameLine); !error.empty()) {
      skip(error);
      continue;
    }
    if (frameLine.step || frameLine.size) {
      if (frameLine.step) script.frameSteps_.values.emplace_back(step.frame, *frameLine.step);
      if (frameLine.size) script.screenSizes_.values.emplace_back(step.frame, *frameLine.size);
      continue;
    }
    script.steps_.push_back(step);
    // "key c" is a press and a release within its frame.
    if (words[2] == "key") {
      // "frame 5 key c" becomes two steps due at frame 5, KeyDown and then KeyUp, both from the
      // same step value.
      step.event.type = Type::KeyUp;
      script.steps_.push_back(step);
    }
  }
  return script;
}

// Fails only when the file cannot be read; bad lines inside it are logged by Parse and do not make
// it fail.
std::optional<ScriptedInput> ScriptedInput::Read(const std::string& path, std::string& error) {
  std::optional<std::string> text = ReadFileText(path, kMostBytes, error);
  if (!text) return std::nullopt;
  return Parse(*text, path);
}

std::optional<ScriptedInput> ScriptedInput::Load(const std::string& path) {
  std::string error;
  std::optional<ScriptedInput> script = Read(path, error);
  if (!script)
    Log("INPUT: cannot read the input file " + path + " (" + error +
        "); running without scripted input");
  return script;
}

// Steps go out in file order, up to the first that is not due: if a line for frame 9 stands before
// one for frame 5, both come out at frame 9. The span points into steps_, so it holds only while
// that list is unchanged.
std::span<const ScriptedInput::Step> ScriptedInput::TakeDue(uint64_t frame, double time) {
  size_t first = next_;
  while (next_ < steps_.size()) {
    const Step& s = steps_[next_];
    // The small slack lets a step at 0.5 seconds run when the clock, through rounding, reads
    // 0.4999999.
    if (s.atTime ? s.time > time + 1e-6 : s.frame > frame) break;
    ++next_;
  }
  return std::span<const Step>(steps_).subspan(first, next_ - first);
}

// Passes over each entry up to `frame` and returns the last one given for exactly that frame, so
// of two steps for frame 3 the later line wins. Entries for skipped frames are dropped, and asking
// for the same frame again finds nothing.
template <class T>
std::optional<T> ScriptedInput::PerFrame<T>::At(uint64_t frame) {
  std::optional<T> found;
  while (next < values.size() && values[next].first <= frame) {
    if (values[next].first == frame) found = values[next].second;
    ++next;
  }
  return found;
}

std::optional<float> ScriptedInput::FrameStep(uint64_t frame) { return frameSteps_.At(frame); }

std::optional<glm::ivec2> ScriptedInput::ScreenSize(uint64_t frame) {
  return screenSizes_.At(frame);
}

std::optional<uint64_t> ScriptedInput::QuitFrame() const {
  std::optional<uint64_t> quit;
  // A quit given by time has no frame number and is left out; of several given by frame, the last
  // in the file counts.
  for (const Step& s : steps_)
    if (s.kind == Kind::Quit && !s.atTime) quit = s.frame;
  return quit;
}

namespace {
// The shortest text that reads back as the same float.
std::string Exact(float value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : "0";
}
}  // namespace

std::string ScriptedInput::Line(uint64_t frame, const InputEvent& event) {
  const bool otherButton =
      (event.type == Type::ButtonDown || event.type == Type::ButtonUp) && event.id != 0;
  // The script has no word for the right and middle buttons, so they give an empty line, which the
  // recorder leaves out.
  if (otherButton) return {};
  std::string line = "frame " + std::to_string(frame) + " ";
  const std::string at = Exact(event.position.x) + " " + Exact(event.position.y);
  switch (event.type) {
    case Type::ButtonDown:
      return line + "down " + at;
    case Type::PointerMove:
      return line + "move " + at;
    case Type::ButtonUp:
      // Keeps a release without a position as a bare "up", so the replay does not move the pointer
      // either.
      return line + (event.hasPosition ? "up " + at : "up");
    case Type::KeyDown:
      return line + "keydown " + std::string(KeyName(event.key));
    case Type::KeyUp:
      return line + "keyup " + std::string(KeyName(event.key));
    case Type::FingerDown:
      return line + "fingerdown " + std::to_string(event.id) + " " + at;
    case Type::FingerMove:
      return line + "fingermove " + std::to_string(event.id) + " " + at;
    case Type::FingerUp:
      return line + "fingerup " + std::to_string(event.id) + " " + at;
    case Type::StickAxis:
      return line + "stick " + std::to_string(event.id) + " " + Exact(event.axis);
  }
  return line;
}

std::string ScriptedInput::Line(uint64_t frame, Step::Kind kind) {
  // Indexed by the kind's number, so the names must stand in the order of Step::Kind.
  static constexpr const char* kNames[] = {"", "pause", "resume", "quit"};
  return "frame " + std::to_string(frame) + " " + kNames[static_cast<size_t>(kind)];
}

}  // namespace engine
