// What the desktop program keeps beside the save: the window's size, place and full-screen state
// across runs (in the user's state folder), and the desktop settings a player may edit (in the
// config folder). Both are small JSON files. A damaged one gets one line and the defaults; a
// damaged window state is moved aside (never deleted) before a new one is written.
#pragma once

#include <filesystem>
#include <optional>

struct WindowState {
  int width = 0, height = 0;  // the window's size when not full screen or maximised
  std::optional<int> x, y;    // its place on the desktop, when known
  bool fullscreen = false;
  bool maximized = false;

  // None when there is no file or it is damaged (one line then, and it is moved aside).
  static std::optional<WindowState> Load(const std::filesystem::path& file);
  // Writes the file whole or not at all (a new file moved over the old); false, with a line,
  // when it cannot.
  bool Save(const std::filesystem::path& file) const;
  bool operator==(const WindowState&) const = default;
};

struct DesktopSettings {
  // Silence the game while its window does not have the keyboard's focus; it keeps running.
  bool muteWhenUnfocused = false;

  // The defaults when there is no file; with one line when it is damaged (it is left as it is).
  static DesktopSettings Load(const std::filesystem::path& file);
};
