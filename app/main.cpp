// shoreline: the game's program. It loads the start scene from its file and plays it in a
// window, or, with --headless or without a display, runs it for the asked frames or seconds at
// a fixed step and prints what happens.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessNarrator.h"
#include "app/WindowRun.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneDump.h"
#include "engine/data/SceneManager.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/platform/desktop/DesktopNotifications.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/prefs/PrefsStore.h"
#include "game/GameTypes.h"

using namespace engine;

namespace {

template <class J>
bool WriteJsonFile(const std::string& path, const J& document) {
  std::ofstream out(path, std::ios::binary);
  out << document.dump(2) << '\n';
  if (out) return true;
  Log("shoreline: cannot write " + path);
  return false;
}

// The loading screen, which hands over to the level.
constexpr const char* kStartScene = "Loading";
// With no scene, script or length asked for, a headless run plays this tour of the game to its
// end: a finger taps the start panel, walks to a pond, catches fish, swims in the sea and dives
// off the pier.
constexpr const char* kTourScript = "input/Tour.input";
constexpr double kTourSeconds = 45;
constexpr double kDefaultSeconds = 10;

// Frames of a headless run: until the frames or seconds are done or the script quits.
int64_t RunHeadless(World& world, SceneManager& scenes, InputSystem& input,
                    const CommandLine& options, double defaultSeconds) {
  if (!options.screenshot.empty()) Log("shoreline: --screenshot needs a window; none is drawn");
  // Say what happens, across the scene loads of the run.
  GameObject& narrator = world.CreateObject("HeadlessNarrator");
  narrator.AddComponent<HeadlessNarrator>();
  world.DontDestroyOnLoad(narrator);
  const int64_t frames = options.FrameCount(defaultSeconds);
  int64_t ran = 0;
  for (; ran < frames && scenes.lastError().empty() && !input.quitRequested(); ++ran)
    world.Frame(options.dt);
  world.ApplicationQuit();
  return ran;
}

// The sound card in a window run; a silent device (which still keeps time) headless or when
// there is no card to play on.
std::unique_ptr<AudioDevice> OpenAudio(bool windowed) {
  if (!windowed) return std::make_unique<SilentDevice>();
  std::string error;
  if (auto device = SdlAudioDevice::Open(error)) return device;
  Log("shoreline: no sound device (" + error + "); playing silently");
  return std::make_unique<SilentDevice>();
}

int RunInWindow(World& world, const CommandLine& options) {
  WindowOptions window;
  window.width = options.width;
  window.height = options.height;
  if (options.frames || options.seconds) window.frames = options.FrameCount(0);
  window.screenshotPath = options.screenshot;
  return RunWindowed(world, window);
}

// Runs the start scene on the save in `store`; 0, or 1 when a scene could not be loaded, the
// window could not be opened, a dump not written or a change not saved.
int Run(const CommandLine& options, std::optional<ScriptedInput> script, PrefsStore& store) {
  bool windowed = !options.headless && DisplayAvailable();
  if (!options.headless && !windowed) Log("shoreline: no display found; running headless");
  if (!windowed && options.width > 0) Screen::SetSize(options.width, options.height);
  std::string summary;
  bool ok = true;
  // Reminders on the desktop in a window run (headless, they are only recorded); it outlives the
  // world, and at its end hands what is still to come to the desktop's timers.
  std::optional<DesktopNotifications> reminders;
  if (windowed)
    reminders.emplace(
        DesktopNotifications::Options{.iconFolder = (Assets::Folder() / "icons").string()});
  {
    World world;
    EngineSystems systems =
        AddEngineSystems(world, {.audioDevice = OpenAudio(windowed),
                                 .store = &store,
                                 .notifications = reminders ? &*reminders : nullptr});
    InputSystem& input = systems.input;
    SceneManager& scenes = systems.scenes;
    bool tour =
        !windowed && !script && options.scene.empty() && !options.frames && !options.seconds;
    if (tour) script = ScriptedInput::Load((Assets::Folder() / kTourScript).string());
    if (script) input.SetScript(std::move(*script));
    std::string scene = options.scene.empty() ? kStartScene : options.scene;
    if (!scenes.LoadScene(scene)) return 1;
    if (windowed) {
      ok = RunInWindow(world, options) == 0;
      summary = "shoreline: played " + std::to_string(Time::frameCount()) + " frames";
    } else {
      int64_t ran =
          RunHeadless(world, scenes, input, options, tour ? kTourSeconds : kDefaultSeconds);
      summary = "shoreline: ran " + std::to_string(ran) + " frames, " +
                std::to_string(Time::time()) + " s of game time";
    }
    ok &= scenes.lastError().empty();
    if (!options.dumpScene.empty()) ok &= WriteJsonFile(options.dumpScene, DumpScenes(world));
  }  // the world's end destroys the scene: its OnDestroy lines come before the summary
  Log(summary);
  // What the scene's OnDestroy steps wrote; quitting saved the rest, or found it cannot.
  ok &= store.Flush();
  if (!options.dumpPrefs.empty()) ok &= WriteJsonFile(options.dumpPrefs, store.Dump());
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A file size limit makes a save fail like a full disk, which the store reports and retries,
  // instead of killing the game.
  std::signal(SIGXFSZ, SIG_IGN);
  std::string error;
  auto options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "shoreline: %s\n%s", error.c_str(), CommandLine::Usage());
    return 2;
  }
  if (options->help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  if (!options->logFile.empty() && !LogSink::ToFile(options->logFile)) {
    std::fprintf(stderr, "shoreline: cannot write the log file %s\n", options->logFile.c_str());
    return 2;
  }
  std::optional<ScriptedInput> script;
  if (!options->inputScript.empty() &&
      !(script = ScriptedInput::Read(options->inputScript, error))) {
    std::fprintf(stderr, "shoreline: cannot read the input script %s (%s)\n",
                 options->inputScript.c_str(), error.c_str());
    return 2;
  }

  auto folder = options->saveFolder.empty() ? PrefsStore::DefaultFolder()
                                            : std::filesystem::path(options->saveFolder);
  auto opened = PrefsStore::Open(folder);
  if (!opened.store) {
    Log(opened.error);
    return 1;
  }
  Random::InitState(options->seed);
  RegisterEngineTypes();
  RegisterGameTypes();
  // Started from the source tree (scripts/play) the content is at hand; otherwise use the
  // folder this build came from.
  Assets::SetFolder(std::filesystem::is_directory("assets/scenes") ? "assets"
                                                                   : SHORELINE_ASSET_DIR);

  return Run(*options, std::move(script), *opened.store);
}
