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
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/InputRecorder.h"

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
};

// True when a window can be opened (an X11 or Wayland display is reachable).
bool DisplayAvailable();

// Runs `world` in a window until it is closed, the script quits or the frames are done, then
// raises OnApplicationQuit. Returns 0; 1, after one log line, when no window could be opened or
// the world has no InputSystem (AddEngineSystems makes one) or the screenshot could not be
// written. The RenderSystem is in the world's table while the window is open.
int RunWindowed(engine::World& world, const WindowOptions& options);
