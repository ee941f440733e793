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

template <class T>
bool Number(std::string_view word, T& out) {
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(out)) return false;
  return error == std::errc() && end == word.data() + word.size();
}

// The word in double quotes, for messages.
std::string Quoted(std::string_view word) { return std::string("\"").append(word).append("\""); }

// Fills `step` from one line's words; the error text when the line makes no sense.
std::string ParseLine(const std::vector<std::string_view>& w, ScriptedInput::Step& step) {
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
  auto position = [&]() -> std::string {
    if (!Number(w[3], step.event.position.x) || !Number(w[4], step.event.position.y))
      return Quoted(event) + " needs two numbers X Y in screen pixels";
    return {};
  };
  if (event == "down" || event == "move") {
    if (args != 2) return Quoted(event) + " needs X Y";
    step.event.type = event == "down" ? Type::ButtonDown : Type::PointerMove;
    return position();
  }
  if (event == "up") {
    step.event.type = Type::ButtonUp;
    if (args == 0) {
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
         "\" (expected down, move, up, key, keydown, keyup, pause, resume or quit)";
}

}  // namespace

ScriptedInput ScriptedInput::Parse(std::string_view text, std::string_view source) {
  ScriptedInput script;
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    auto words = Words(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    Step step;
    if (std::string error = ParseLine(words, step); !error.empty()) {
      Log("INPUT: " + std::string(source) + ":" + std::to_string(number) + ": " + error +
          "; line skipped");
      continue;
    }
    script.steps_.push_back(step);
    // "key c" is a press and a release within its frame.
    if (words[2] == "key") {
      step.event.type = Type::KeyUp;
      script.steps_.push_back(step);
    }
  }
  return script;
}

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

std::span<const ScriptedInput::Step> ScriptedInput::TakeDue(uint64_t frame, double time) {
  size_t first = next_;
  while (next_ < steps_.size()) {
    const Step& s = steps_[next_];
    if (s.atTime ? s.time > time + 1e-6 : s.frame > frame) break;
    ++next_;
  }
  return std::span<const Step>(steps_).subspan(first, next_ - first);
}

}  // namespace engine
