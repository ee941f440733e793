// The options of the shoreline program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool autoplay = false;    // the built-in player plays
  bool fullscreen = false;  // a window run starts full screen
  bool dev = false;         // the developer tools: overlay, screenshots, live reload
  std::optional<int64_t> frames;
  std::optional<double> seconds;
  float dt = 1.f / 60.f;
  bool dtGiven = false;  // a window steps by --dt only when it is given
  uint64_t seed = 1;
  std::string saveFolder;  // empty: the user's data folder
  std::string logFile;     // empty: the rotating log in the user's state folder
  std::string scene;       // a scene name or a path to a scene file; empty: the default of the run
  std::string dumpScene;   // empty: no dump
  std::string dumpPrefs;
  std::string inputScript;    // scripted pointer and keys
  std::string screenshot;     // a PNG of the last frame of a window run
  std::string report;         // the balance report (HTML, with its series as CSV beside it)
  std::string record;         // a window run's input and frame steps, as an --input script
  std::string audioWav;       // the mix of a headless run, as a WAV file
  std::string saveTrace;      // what the store hands to its writer and saves, for the kill harness
  int width = 0, height = 0;  // --size: the window, or the screen a headless run pretends
  int fps = 60;               // the most frames a second a window run draws

  // The frames of a run: --frames, or --seconds (else `defaultSeconds`) in steps of --dt.
  int64_t FrameCount(double defaultSeconds) const;

  // Parses argv; on a bad option returns nothing and sets `error`. A --dt is from a
  // microsecond to a second, and --seconds at that step make a frame count that fits.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};
