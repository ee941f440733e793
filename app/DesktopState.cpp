/*
 * Reads and writes two small JSON files. ReadJson tells a missing file from a damaged one, and
 * Take reads one key, keeping the default when it is absent. Window state then goes through Parse
 * and Valid, so a state that Load returns has passed the range checks, while settings are read
 * straight into their struct. Save replaces its file by a rename, so a failed write leaves the old
 * one in place.
 */
#include "app/DesktopState.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

using nlohmann::json;

namespace {

// The file as JSON; none when it is missing (nothing said) or not JSON (`damaged` set).
std::optional<json> ReadJson(const std::filesystem::path& file, bool& damaged) {
  damaged = false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // With exceptions off, bad text gives a discarded value instead of a throw; an empty file counts
  // as bad text too.
  json document = json::parse(in, nullptr, false);
  damaged = document.is_discarded();
  if (damaged) return std::nullopt;
  return document;
}

// True when the key is absent, with `out` left as it was; false when the value has the wrong type,
// such as text for a width.
template <class T>
bool Take(const json& document, const char* key, T& out) {
  auto it = document.find(key);
  if (it == document.end()) return true;
  try {
    out = it->get<T>();
    return true;
  } catch (const json::exception&) {
    return false;
  }
}

// Sizes and places a desktop can have: beyond these the file is damaged.
constexpr int kMaxSize = 16384, kMaxPlace = 1 << 20;

// A width missing from the file is still 0 and fails here. A place may be negative, as x = -1920
// on a screen left of the main one, but x and y come together or not at all.
bool Valid(const WindowState& s) {
  auto place = [](const std::optional<int>& p) {
    return !p || (*p > -kMaxPlace && *p < kMaxPlace);
  };
  return s.width >= 1 && s.width <= kMaxSize && s.height >= 1 && s.height <= kMaxSize &&
         place(s.x) && place(s.y) && s.x.has_value() == s.y.has_value();
}

std::optional<WindowState> Parse(const json& document) {
  if (!document.is_object()) return std::nullopt;
  WindowState s;
  int x = 0, y = 0;
  bool hasPlace = document.contains("x") || document.contains("y");
  if (!Take(document, "width", s.width) || !Take(document, "height", s.height) ||
      !Take(document, "x", x) || !Take(document, "y", y) ||
      !Take(document, "fullscreen", s.fullscreen) || !Take(document, "maximized", s.maximized))
    return std::nullopt;
  if (hasPlace) {
    if (!document.contains("x") || !document.contains("y")) return std::nullopt;
    s.x = x;
    s.y = y;
  }
  if (!Valid(s)) return std::nullopt;
  return s;
}

}  // namespace

std::optional<WindowState> WindowState::Load(const std::filesystem::path& file) {
  bool damaged = false;
  std::optional<json> document = ReadJson(file, damaged);
  std::optional<WindowState> state = document ? Parse(*document) : std::nullopt;
  // Good JSON that Parse refuses falls through as well, and is moved aside like a file that is not
  // JSON.
  if (state || (!document && !damaged)) return state;
  std::filesystem::path aside = file.string() + ".damaged";
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  engine::Log("shoreline: the window state file " + file.string() +
              " is damaged; the window opens at its default size" +
              (error ? "" : " (the file is kept as " + aside.string() + ")"));
  return std::nullopt;
}

bool WindowState::Save(const std::filesystem::path& file) const {
  json document = {
      {"width", width}, {"height", height}, {"fullscreen", fullscreen}, {"maximized", maximized}};
  if (x && y) {
    document["x"] = *x;
    document["y"] = *y;
  }
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::filesystem::path written = file.string() + ".new";
  {
    std::ofstream out(written, std::ios::binary | std::ios::trunc);
    out << document.dump(2) << '\n';
    // Flushing brings a write error to light before the rename, and the end of the block closes
    // the file first.
    if (!out.flush()) error = std::make_error_code(std::errc::io_error);
  }
  if (!error) std::filesystem::rename(written, file, error);
  if (!error) return true;
  std::filesystem::remove(written, error);
  engine::Log("shoreline: cannot keep the window's size and place in " + file.string());
  return false;
}

DesktopSettings DesktopSettings::Load(const std::filesystem::path& file) {
  DesktopSettings settings;
  bool damaged = false;
  std::optional<json> document = ReadJson(file, damaged);
  if (document &&
      (!document->is_object() || !Take(*document, "muteWhenUnfocused", settings.muteWhenUnfocused)))
    damaged = true;
  if (damaged) {
    // A fresh value, so that nothing read before the fault was found is kept.
    settings = DesktopSettings{};
    engine::Log("shoreline: the settings file " + file.string() +
                " is damaged; using the default settings (the file is left as it is)");
  }
  return settings;
}
