#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "app/DesktopState.h"
#include "app/GameIcon.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/platform/UserFolders.h"
#include "engine/platform/sdl/SdlGamepads.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/web/WebVibration.h"
#include "engine/render/gl/DevOverlay.h"
#include "engine/render/gl/RenderSystem.h"
#include "engine/render/gl/Window.h"

using namespace engine;

namespace {

// A phone held upright, 720 x 1280; on a screen where that does not fit in 85 % of its height,
// that much of the height, the same shape.
glm::ivec2 DefaultSize() {
  constexpr glm::ivec2 kPhone{720, 1280};
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.h <= 0) return kPhone;
  int height = std::min(kPhone.y, mode.h * 85 / 100);
  return {height * kPhone.x / kPhone.y, height};
}

// How the window opens: the command line's size and full screen first, then what the last
// run left, then a phone held upright.
gl::WindowSettings Opening(const WindowOptions& options, const std::optional<WindowState>& last) {
  gl::WindowSettings settings;
  settings.title = options.title;
  settings.vsync = options.vsync;
  glm::ivec2 size = last ? glm::ivec2(last->width, last->height) : DefaultSize();
  if (options.width > 0 && options.height > 0) size = {options.width, options.height};
  settings.width = size.x;
  settings.height = size.y;
  if (last && last->x) settings.position = glm::ivec2(*last->x, *last->y);
  settings.fullscreen = options.fullscreen || (last && last->fullscreen);
  settings.maximized = last && last->maximized && options.width == 0;
  return settings;
}

// Gives the input system back its haptic device when the run ends, before the device goes.
struct LentHaptics {
  InputSystem& input;
  ~LentHaptics() { input.SetHaptics(nullptr); }
};

// What a window run keeps track of between its frames.
struct Session {
  World& world;
  gl::Window& window;
  InputSystem& input;
  const WindowOptions& options;
  std::optional<SdlGamepads> gamepads;
  WindowState kept;  // the size and place the window has when neither full screen nor maximised
  bool minimized = false;
  bool overlayShown = true;
  bool screenshotAsked = false;

  void KeepPlace() {
    if (window.fullscreen() || window.maximized() || minimized) return;
    glm::ivec2 size = window.WindowSize(), place = window.Position();
    kept.width = size.x;
    kept.height = size.y;
    kept.x = place.x;
    kept.y = place.y;
  }
  void Mute(bool muted) {
    if (!options.muteWhenUnfocused) return;
    if (AudioMixer* mixer = world.Get<AudioMixer>()) mixer->SetMuted(muted);
  }
  void OnWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        minimized = true;
        input.SetPaused(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
        minimized = false;
        input.SetPaused(false);
        break;
      case SDL_WINDOWEVENT_MOVED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        KeepPlace();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        Mute(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        Mute(false);
        break;
    }
  }
  void OnKey(const SDL_KeyboardEvent& e) {
    if (e.repeat) return;
    SDL_Scancode key = e.keysym.scancode;
    if (key == SDL_SCANCODE_F11 || (key == SDL_SCANCODE_RETURN && (e.keysym.mod & KMOD_ALT)))
      window.SetFullscreen(!window.fullscreen());
    if (options.devTools && key == SDL_SCANCODE_F3) overlayShown = !overlayShown;
    if (options.devTools && key == SDL_SCANCODE_F12) screenshotAsked = true;
  }

  // Handles the waiting window and device events. While the window is minimised no frame
  // runs: this waits until it comes back (true then) or the game is closed.
  bool Pump() {
    bool waited = false;
    for (;;) {
      waited |= minimized;
      SDL_Event e;
      if (!(minimized ? SDL_WaitEventTimeout(&e, 100) : SDL_PollEvent(&e))) {
        if (!minimized) return waited;
        continue;
      }
      switch (e.type) {
        case SDL_QUIT:
          input.RequestQuit();
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          input.SetPaused(true);
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          input.SetPaused(false);
          break;
        case SDL_WINDOWEVENT:
          OnWindowEvent(e.window);
          break;
        case SDL_KEYDOWN:
          OnKey(e.key);
          break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
          if (gamepads && gamepads->Handle(e)) StillStick();
          break;
      }
      if (auto event = TranslateSdlInput(e, window.WindowSize(), window.DrawableSize()))
        input.Push(*event);
      if (input.quitRequested()) return waited;
    }
  }
  // A pad that goes away leaves its stick at rest.
  void StillStick() {
    for (int axis : {0, 1})
      input.Push({.type = InputEvent::Type::StickAxis, .hasPosition = false, .id = axis});
  }
};

// shoreline-20250101-093005.png in the folder, with -2, -3... when that second has one.
std::filesystem::path ScreenshotFile(const std::filesystem::path& folder) {
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  std::filesystem::path file = folder / (std::string("shoreline-") + stamp + ".png");
  for (int n = 2; std::filesystem::exists(file); ++n)
    file = folder / (std::string("shoreline-") + stamp + "-" + std::to_string(n) + ".png");
  return file;
}

void SaveScreenshot(const RenderSystem& render, const WindowOptions& options) {
  std::filesystem::path folder =
      options.screenshotFolder.empty() ? folders::Pictures() : options.screenshotFolder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::filesystem::path file = ScreenshotFile(folder);
  if (render.ReadPixels().WritePng(file.string())) Log("shoreline: screenshot " + file.string());
}

// For measuring start-up from outside (bench/window_frames): the wall clock, which the one who
// started the program can compare with its own.
void TraceMoment(const char* what) {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  Trace(std::string("RENDER: ") + what + " at " +
        std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(since).count()) +
        " us since the epoch");
}

// SDL's video, which the question whether there is a display opens and the window run that
// follows takes over: otherwise the game would connect to the display (and read its input
// method's tables) twice before its first frame. The run closes it when it ends, while the
// display is surely still there.
std::optional<gl::Video>& SharedVideo(std::string& error) {
  static std::optional<gl::Video> video;
  if (!video)
    if (auto opened = gl::Video::Open(error)) video.emplace(std::move(*opened));
  return video;
}

}  // namespace

bool DisplayAvailable() {
  std::string error;
  return SharedVideo(error).has_value();
}

struct GameWindow::Parts {
  gl::Video video;
  gl::Window window;  // after the video, so it closes first
  std::optional<WindowState> last;
  gl::WindowSettings opening;
};

GameWindow::GameWindow(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
GameWindow::GameWindow(GameWindow&&) noexcept = default;
GameWindow& GameWindow::operator=(GameWindow&&) noexcept = default;
GameWindow::~GameWindow() = default;

std::optional<GameWindow> GameWindow::Open(const WindowOptions& options) {
  std::string error;
  std::optional<gl::Video>& shared = SharedVideo(error);
  std::optional<gl::Video> video = std::move(shared);
  shared.reset();
  if (!video) {
    Log("RENDER: no display to open a window on (" + error + ")");
    return std::nullopt;
  }
  std::optional<WindowState> last;
  if (!options.stateFile.empty()) last = WindowState::Load(options.stateFile);
  const gl::WindowSettings opening = Opening(options, last);
  auto window = gl::Window::Open(*video, opening, error);
  if (!window) {
    Log("RENDER: cannot open a window: " + error);
    return std::nullopt;
  }
  TraceMoment("window open");
  window->SetIcon(PaintGameIcon(64));
  return GameWindow(std::make_unique<Parts>(
      Parts{std::move(*video), std::move(*window), std::move(last), opening}));
}

int RunWindowed(World& world, const WindowOptions& options) {
  std::optional<GameWindow> window = GameWindow::Open(options);
  return window ? RunWindowed(world, *window, options) : 1;
}

int RunWindowed(World& world, GameWindow& opened, const WindowOptions& options,
                std::unique_ptr<Atlas> painted) {
  InputSystem* devices = world.Get<InputSystem>();
  if (!devices) {
    Log("RENDER: the world has no input system to take the window's events (AddEngineSystems)");
    return 1;
  }
  InputSystem& input = *devices;
  std::string error;
  GameWindow::Parts& parts = *opened.parts_;
  gl::Window* window = &parts.window;
  const gl::WindowSettings& opening = parts.opening;
  std::optional<SdlGamepads> gamepads = SdlGamepads::Open(error);
  if (!gamepads) Log("INPUT: no game controllers (" + error + ")");
  Session session{
      world, *window, input, options, std::move(gamepads), parts.last.value_or(WindowState{})};
  // Buzzes reach a phone's vibration in a browser, a controller's rumble on the desktop.
#ifdef __EMSCRIPTEN__
  static WebVibration vibration;  // a browser's main loop may outlive this frame of the stack
  input.SetHaptics(&vibration);
#else
  if (session.gamepads) input.SetHaptics(&*session.gamepads);
#endif
  LentHaptics lent{input};
  session.kept.width = opening.width;
  session.kept.height = opening.height;
  session.KeepPlace();
  if (!options.inputScript.empty())
    if (auto script = ScriptedInput::Load(options.inputScript)) input.SetScript(std::move(*script));
  glm::ivec2 pixels = window->DrawableSize();
  Screen::SetSize(pixels.x, pixels.y);
  RenderSystem& render = world.Add<RenderSystem>(options.fontPath, std::move(painted));
  FrameProfiler& profiler = world.profiler();
  profiler.SetEnabled(options.devTools);
  std::optional<gl::DevOverlay> overlay;
  if (options.devTools) overlay.emplace(window->handle(), window->context());

  using Clock = std::chrono::steady_clock;
  using Section = FrameSection;
  auto lastFrame = Clock::now();
  bool screenshotFailed = false;
  for (int64_t frame = 1;; ++frame) {
    profiler.BeginFrame();
    {
      FrameProfiler::Scope scope(profiler, Section::Input);
      if (session.Pump()) lastFrame = Clock::now();  // a pause is not game time
    }
    if (input.quitRequested()) break;
    pixels = window->DrawableSize();
    Screen::SetSize(pixels.x, pixels.y);
    auto now = Clock::now();
    const float step = options.step.value_or(std::chrono::duration<float>(now - lastFrame).count());
    if (options.recorder) options.recorder->BeginFrame(Time::frameCount() + 1, step, pixels);
    world.Frame(step);
    lastFrame = now;
    bool done = input.quitRequested() || (options.frames && frame >= *options.frames);
    if (std::exchange(session.screenshotAsked, false)) SaveScreenshot(render, options);  // clean
    if (overlay && session.overlayShown) {
      FrameProfiler::Scope scope(profiler, Section::Tools);
      overlay->Draw(profiler);
    }
    if (done && !options.screenshotPath.empty())  // what the window shows
      screenshotFailed = !render.ReadPixels().WritePng(options.screenshotPath);
    {
      FrameProfiler::Scope scope(profiler, Section::Present);
      window->Swap();
      if (frame == 1) {
        TraceMoment("first frame shown");
        if (options.firstFrameShown) options.firstFrameShown();
      }
      if (int fps = Time::targetFrameRate(); fps > 0 && !done)
        std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / fps));
    }
    profiler.EndFrame();
    if (done) break;
  }
  profiler.EndFrame();  // a frame left by the quit
  world.ApplicationQuit();
  if (!options.stateFile.empty()) {
    WindowState state = session.kept;
    state.fullscreen = window->fullscreen();
    state.maximized = window->maximized();
    state.Save(options.stateFile);
  }
  overlay.reset();
  world.Remove<RenderSystem>();  // while its GL context is still current
  return screenshotFailed ? 1 : 0;
}
