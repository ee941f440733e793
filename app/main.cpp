// shoreline: the game's program. It loads the start scene from its file and plays it in a
// window, or, with --headless or without a display, runs it for the asked frames or seconds at
// a fixed step and prints what happens.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopState.h"
#include "app/HeadlessNarrator.h"
#include "app/WindowRun.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/BalanceReport.h"
#include "app/autoplay/ProgressLine.h"
#include "app/autoplay/SessionLog.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Wav.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/LiveReload.h"
#include "engine/data/SceneDump.h"
#include "engine/data/SceneManager.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/platform/UserFolders.h"
#include "engine/platform/desktop/DesktopNotifications.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Atlas.h"
#include "engine/render/gl/DriverWarmup.h"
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
// The longest a headless autoplay plays when no length is asked for: the whole game fits.
constexpr double kAutoplaySeconds = 4 * 3600;

// The built-in player, kept across scene loads; not acting, it only judges for the report.
AutoPlayer& AddAutoPlayer(World& world, uint64_t seed, bool acting) {
  GameObject& object = world.CreateObject("AutoPlayer");
  AutoPlayer& player = object.AddComponent<AutoPlayer>();
  player.seed = seed;
  player.acting = acting;
  world.DontDestroyOnLoad(object);
  return player;
}

SessionLog& AddSessionLog(World& world, AutoPlayer& judge) {
  GameObject& object = world.CreateObject("SessionLog");
  SessionLog& log = object.AddComponent<SessionLog>();
  log.player = &judge;
  world.DontDestroyOnLoad(object);
  return log;
}

// The log of the last runs: this one's, and the four before it beside it (.1 is the last).
constexpr int kKeptLogs = 4;
constexpr uint64_t kLogBytes = 8 << 20;
std::filesystem::path DefaultLogFile() { return folders::StateHome() / "shoreline/shoreline.log"; }

// Installed, the content is in share/shoreline beside the program's bin/ folder; the build
// tree has the same layout (a link to the source's assets), so a build runs where it stands.
std::filesystem::path ContentFolder() {
  return (folders::Program() / "../share/shoreline/assets").lexically_normal();
}

// Says what happens, across the scene loads of the run; not `aloud`, into the log alone.
void Narrate(World& world, bool aloud) {
  GameObject& narrator = world.CreateObject("HeadlessNarrator");
  narrator.AddComponent<HeadlessNarrator>().aloud = aloud;
  world.DontDestroyOnLoad(narrator);
}

// Frames of a headless run: until the frames or seconds are done or the script quits.
// The step and screen of the next frame: as a recorded script gives them, else --dt.
float NextStep(InputSystem& input, float dt, InputRecorder* recorder) {
  const uint64_t frame = Time::frameCount() + 1;
  if (ScriptedInput* script = input.script()) {
    if (auto size = script->ScreenSize(frame)) Screen::SetSize(size->x, size->y);
    if (auto step = script->FrameStep(frame)) dt = *step;
  }
  if (recorder) recorder->BeginFrame(frame, dt, {Screen::width(), Screen::height()});
  return dt;
}

int64_t RunHeadless(World& world, SceneManager& scenes, InputSystem& input,
                    const CommandLine& options, double defaultSeconds, AutoPlayer* player,
                    InputRecorder* recorder) {
  if (!options.screenshot.empty()) Log("shoreline: --screenshot needs a window; none is drawn");
  Narrate(world, /*aloud=*/!player);  // the built-in player shows its progress line instead
  // A recorded session plays to its end.
  const ScriptedInput* script = input.script();
  const bool toTheEnd = script && script->QuitFrame() && !options.frames && !options.seconds;
  const int64_t frames =
      toTheEnd ? std::numeric_limits<int64_t>::max() : options.FrameCount(defaultSeconds);
  int64_t ran = 0;
  std::optional<ProgressLine> progress;
  if (player) progress.emplace(stdout);
  // An autoplay ends at the last level too, the game played, unless it was asked to play on.
  const bool toTheLastLevel = player && !options.frames && !options.seconds;
  for (; ran < frames && scenes.lastError().empty() && !input.quitRequested() &&
         !(toTheLastLevel && player->Finished());
       ++ran) {
    world.Frame(NextStep(input, options.dt, recorder));
    if (progress) progress->Update(*player);
  }
  if (progress) progress->Finish(*player);
  world.ApplicationQuit();
  return ran;
}

// The sound card in a window run; a silent device (which still keeps time) headless or when
// there is no card to play on; a recording one for a headless run asked to write its mix.
std::unique_ptr<AudioDevice> OpenAudio(bool windowed, const CommandLine& options,
                                       RecordingDevice*& recording) {
  if (!windowed && !options.audioWav.empty()) {
    auto device = std::make_unique<RecordingDevice>();
    recording = device.get();
    return device;
  }
  if (!options.audioWav.empty())
    Log("shoreline: --audio-wav needs a headless run; none is written");
  if (!windowed) return std::make_unique<SilentDevice>();
  std::string error;
  if (auto device = SdlAudioDevice::Open(error)) return device;
  Log("shoreline: no sound device (" + error + "); playing silently");
  return std::make_unique<SilentDevice>();
}

// Writes the recorded mix and says which sounds it played, by name and count.
bool WriteMix(const RecordingDevice& recording, const AudioMixer& mixer, const std::string& path) {
  std::string sounds;
  for (const auto& [name, count] : mixer.clipsStarted())
    sounds += " " + name + "x" + std::to_string(count);
  Log("shoreline: sounds played:" + sounds);
  std::string error;
  if (WriteWav(path, AudioClip("mix", recording.sampleRate(), recording.samples()), error))
    return true;
  Log("shoreline: the mix " + path + " " + error);
  return false;
}

// How the window opens and runs, from the command line and the desktop's settings.
WindowOptions WindowOptionsFor(const CommandLine& options) {
  WindowOptions window;
  window.width = options.width;
  window.height = options.height;
  if (options.frames || options.seconds) window.frames = options.FrameCount(0);
  if (options.dtGiven) window.step = options.dt;
  window.screenshotPath = options.screenshot;
  window.fullscreen = options.fullscreen;
  window.devTools = options.dev;
  window.stateFile = folders::StateHome() / "shoreline/window.json";
  window.muteWhenUnfocused =
      DesktopSettings::Load(folders::ConfigHome() / "shoreline/settings.json").muteWhenUnfocused;
  return window;
}

// What the game needs before its first frame that needs no window: its save, the types its
// scenes are made of (with their meshes, sprites and sounds), and for a window the atlas painted
// from them and the graphics driver loaded. It gets ready while the window opens, the slowest
// part of the start (on threads of their own on the desktop, inline in the browser); none of it
// is touched before Wait().
class GameReady {
 public:
  GameReady(const std::filesystem::path& saveFolder, bool forWindow)
      : opening_([this, saveFolder] { save_ = PrefsStore::Open(saveFolder); }),
        registering_([this, forWindow] {
          RegisterEngineTypes();
          RegisterGameTypes();
          if (forWindow) atlas_ = std::make_unique<Atlas>();
        }) {
    if (forWindow) warming_.emplace([this] { driver_.Run(); });
  }

  void Wait() {
    opening_.Wait();
    registering_.Wait();
  }
  PrefsStore::OpenResult& save() { return save_; }
  std::unique_ptr<Atlas> TakeAtlas() { return std::move(atlas_); }
  // Once the window has shown a frame, its context has what the driver's warm-up kept ready.
  void ReleaseDriver() {
    if (!warming_) return;
    warming_->Wait();
    driver_.Release();
  }

 private:
  PrefsStore::OpenResult save_;
  std::unique_ptr<Atlas> atlas_;
  gl::DriverWarmup driver_;
  BackgroundWork opening_, registering_;  // after what they fill in
  std::optional<BackgroundWork> warming_;
};

// Runs the start scene on the save that `ready` opens; 0, or 1 when the save could not be
// opened, a scene could not be loaded, the window could not be opened, a dump not written or a
// change not saved. The window opens first, while the game gets ready.
int Run(const CommandLine& options, std::optional<ScriptedInput> script, GameReady& ready,
        const std::filesystem::path& content, uint64_t seed) {
  bool windowed = !options.headless && DisplayAvailable();
  if (!options.headless && !windowed) Log("shoreline: no display found; running headless");
  if (!windowed && options.width > 0) Screen::SetSize(options.width, options.height);
  WindowOptions windowOptions = WindowOptionsFor(options);
  std::optional<GameWindow> window;
  if (windowed && !(window = GameWindow::Open(windowOptions))) return 1;
  ready.Wait();
  if (!ready.save().store) {
    Log(ready.save().error);
    return 1;
  }
  PrefsStore& store = *ready.save().store;
  if (std::string error; !options.saveTrace.empty() && !store.TraceTo(options.saveTrace, error)) {
    std::fprintf(stderr, "shoreline: cannot write the save trace %s (%s)\n",
                 options.saveTrace.c_str(), error.c_str());
    return 2;
  }
  Assets::SetFolder(content);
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
    RecordingDevice* recording = nullptr;
    EngineSystems systems =
        AddEngineSystems(world, {.audioDevice = OpenAudio(windowed, options, recording),
                                 .store = &store,
                                 .notifications = reminders ? &*reminders : nullptr});
    if (recording) systems.audio.CountClips();
    InputSystem& input = systems.input;
    SceneManager& scenes = systems.scenes;
    if (options.dev) world.Add<LiveReload>();
    bool tour = !windowed && !script && !options.autoplay && options.scene.empty() &&
                !options.frames && !options.seconds;
    if (tour) script = ScriptedInput::Load((Assets::Folder() / kTourScript).string());
    const bool scripted = script.has_value();
    if (script) input.SetScript(std::move(*script));
    std::unique_ptr<InputRecorder> recorder;
    if (!options.record.empty()) {
      std::string error;
      if (!(recorder = InputRecorder::Open(options.record, seed, error))) {
        Log("shoreline: cannot write the recording " + options.record + " (" + error + ")");
        return 1;
      }
      input.SetRecorder(recorder.get());
    }
    std::string scene = options.scene.empty() ? kStartScene : options.scene;
    if (!scenes.LoadScene(scene)) return 1;
    AutoPlayer* player = options.autoplay ? &AddAutoPlayer(world, seed, true) : nullptr;
    SessionLog* session = nullptr;
    if (!options.report.empty())
      session = &AddSessionLog(world, player ? *player : AddAutoPlayer(world, seed, false));
    const auto began = std::chrono::steady_clock::now();
    if (window) {
      if (scripted) Narrate(world, /*aloud=*/true);  // to compare with a headless run of the script
      Time::SetTargetFrameRate(options.fps);
      windowOptions.recorder = recorder.get();
      windowOptions.firstFrameShown = [&ready] { ready.ReleaseDriver(); };
      ok = RunWindowed(world, *window, windowOptions, ready.TakeAtlas()) == 0;
      summary = "shoreline: played " + std::to_string(Time::frameCount()) + " frames";
    } else {
      double seconds = tour ? kTourSeconds : player ? kAutoplaySeconds : kDefaultSeconds;
      int64_t ran = RunHeadless(world, scenes, input, options, seconds, player, recorder.get());
      summary = "shoreline: ran " + std::to_string(ran) + " frames, " +
                std::to_string(Time::time()) + " s of game time";
    }
    ok &= scenes.lastError().empty();
    if (player && player->ledgerDisagreements() > 0) {
      Log("shoreline: the economy's ledger disagreed with the state (the lines above say where)");
      ok = false;
    }
    if (session) {
      session->Finish();
      ReportRun run{std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(),
                    options.autoplay, seed};
      ok &= WriteBalanceReport(options.report, *session, run);
    }
    if (recorder) {
      input.SetRecorder(nullptr);
      if (!recorder->Finish(Time::frameCount())) {
        Log("shoreline: the recording " + options.record + " could not be written in full");
        ok = false;
      }
    }
    if (!options.dumpScene.empty()) ok &= WriteJsonFile(options.dumpScene, DumpScenes(world));
    if (recording) ok &= WriteMix(*recording, systems.audio, options.audioWav);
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
    std::printf("\nThe log is kept in %s (the %d runs before beside it, .1 the last).\n",
                DefaultLogFile().c_str(), kKeptLogs);
    return 0;
  }
  if (options->version) {
    std::puts("shoreline " SHORELINE_VERSION);
    return 0;
  }
  if (!options->logFile.empty()) {
    if (!LogSink::ToFile(options->logFile)) {
      std::fprintf(stderr, "shoreline: cannot write the log file %s\n", options->logFile.c_str());
      return 2;
    }
  } else if (!LogSink::ToRotatingFile(DefaultLogFile(), kKeptLogs, kLogBytes)) {
    Log("shoreline: cannot write the log file " + DefaultLogFile().string() +
        "; logging to the terminal only");
  }
  const std::filesystem::path content = ContentFolder();
  if (!std::filesystem::is_directory(content / "scenes")) {
    Log("shoreline: the game's content is missing: no " + (content / "scenes").string() +
        " (reinstall the game, or run the program from its build or install folder)");
    return 1;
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
  // A recorded session replays with the seed it was recorded with.
  const uint64_t seed = script && script->seed() ? *script->seed() : options->seed;
  Random::InitState(seed);
  GameReady ready(folder, !options->headless);
  return Run(*options, std::move(script), ready, content, seed);
}
