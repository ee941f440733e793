// The windowed run of the game: opens the window, runs the world's frames at the pace of the
// wall clock (a slow frame's step is capped by the world, so game time stays steady) or at a
// fixed step, forwards the mouse, touches, keys and game controllers, renders each frame and
// shows it. F11 or Alt+Enter switches full screen; minimising the window pauses the game
// (OnApplicationPause(true)) until it comes back; losing the focus keeps it running, silenced if
// the settings say so; closing it ends the run with OnApplicationQuit(). The window's size,
// place and full-screen state are remembered across runs when a state file is given.
//
// With the developer tools on, the frame overlay shows (F3 hides and shows it) and F12 saves a
// screenshot in the pictures folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/InputRecorder.h"
#include "engine/render/Atlas.h"

struct WindowOptions {
  int width = 0, height = 0;  // 0: the remembered size, else a phone held upright (720 x 1280,
                              // smaller on a small screen)
  bool fullscreen = false;    // start full screen whatever was remembered
  bool vsync = true;
  std::optional<int64_t> frames;  // stop after this many frames
  std::string screenshotPath;     // a PNG of the last frame, when the run stops by itself
  std::string inputScript;        // scripted input (see ScriptedInput) besides the devices
  std::string fontPath;           // instead of the system font
  std::string title = "Shoreline Kitchen";
  engine::InputRecorder* recorder = nullptr;  // records each frame's step and screen size
  std::filesystem::path stateFile;  // the window's size, place and full screen; empty: not kept
  bool muteWhenUnfocused = false;
  bool devTools = false;                   // the frame overlay and the screenshot key
  std::filesystem::path screenshotFolder;  // where F12 saves; empty: the pictures folder
  // Game time each frame advances, however long it took to draw (a recording's pace: a script
  // then plays as a headless run at that step does); none: the wall clock's.
  std::optional<float> step;
  std::function<void()> firstFrameShown;  // called once, when the first frame is on screen
};

// True when a window can be opened (an X11 or Wayland display is reachable).
bool DisplayAvailable();

// A window opened before the world that will run in it: reaching the display and loading the
// graphics driver are the slowest part of the start, so the program opens the window first and
// gets the game ready meanwhile. Opened on the thread that runs it.
class GameWindow {
 public:
  // Opens it as `options` and the state file say (size, place, full screen, title, vsync);
  // none, after one log line, when there is no display or no window can be opened.
  static std::optional<GameWindow> Open(const WindowOptions& options);
  GameWindow(GameWindow&&) noexcept;
  GameWindow& operator=(GameWindow&&) noexcept;
  ~GameWindow();

  struct Parts;  // the display, the window and how it was opened

 private:
  explicit GameWindow(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
  friend int RunWindowed(engine::World&, GameWindow&, const WindowOptions&,
                         std::unique_ptr<engine::Atlas>);
};

// Runs `world` in the window until it is closed, the script quits or the frames are done, then
// raises OnApplicationQuit. Returns 0; 1, after one log line, when the world has no
// InputSystem (AddEngineSystems makes one) or the screenshot could not be written. The
// RenderSystem is in the world's table while it runs; `painted` is its atlas when one was
// painted ahead with `options.fontPath` (see RenderSystem).
int RunWindowed(engine::World& world, GameWindow& window, const WindowOptions& options,
                std::unique_ptr<engine::Atlas> painted = nullptr);
// Opens the window, then runs `world` in it; 1, after one log line, when it cannot be opened.
int RunWindowed(engine::World& world, const WindowOptions& options);
