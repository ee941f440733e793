#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/SdlInput.h"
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

// Handles the waiting window and device events. While the window is minimised no frame runs:
// this waits until it comes back (true then) or the game is closed.
bool Pump(gl::Window& window, InputSystem& input, bool& minimized) {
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
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
            e.window.event == SDL_WINDOWEVENT_HIDDEN) {
          minimized = true;
          input.SetPaused(true);
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                   e.window.event == SDL_WINDOWEVENT_SHOWN) {
          minimized = false;
          input.SetPaused(false);
        }
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat &&
            (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
             (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT))))
          window.SetFullscreen(!window.fullscreen());
        break;
    }
    if (auto event = TranslateSdlInput(e, window.WindowSize(), window.DrawableSize()))
      input.Push(*event);
    if (input.quitRequested()) return waited;
  }
}

// For measuring start-up from outside (bench/render): the wall clock, which the one who started
// the program can compare with its own.
void TraceFirstFrame() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  Trace("RENDER: first frame shown at " +
        std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(since).count()) +
        " us since the epoch");
}

}  // namespace

namespace {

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

int RunWindowed(World& world, const WindowOptions& options) {
  InputSystem* devices = world.Get<InputSystem>();
  if (!devices) {
    Log("RENDER: the world has no input system to take the window's events (AddEngineSystems)");
    return 1;
  }
  InputSystem& input = *devices;
  std::string error;
  std::optional<gl::Video>& shared = SharedVideo(error);
  std::optional<gl::Video> video = std::move(shared);
  shared.reset();
  if (!video) {
    Log("RENDER: no display to open a window on (" + error + ")");
    return 1;
  }
  glm::ivec2 size = options.width > 0 && options.height > 0
                        ? glm::ivec2(options.width, options.height)
                        : DefaultSize();
  auto window = gl::Window::Open(
      *video, {options.title, size.x, size.y, options.fullscreen, options.vsync}, error);
  if (!window) {
    Log("RENDER: cannot open a window: " + error);
    return 1;
  }
  if (!options.inputScript.empty())
    if (auto script = ScriptedInput::Load(options.inputScript)) input.SetScript(std::move(*script));
  glm::ivec2 pixels = window->DrawableSize();
  Screen::SetSize(pixels.x, pixels.y);
  RenderSystem& render = world.Add<RenderSystem>(options.fontPath);

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  bool minimized = false, screenshotFailed = false;
  for (int64_t frame = 1;; ++frame) {
    if (Pump(*window, input, minimized)) last = Clock::now();  // a pause is not game time
    if (input.quitRequested()) break;
    pixels = window->DrawableSize();
    Screen::SetSize(pixels.x, pixels.y);
    auto now = Clock::now();
    world.Frame(options.step.value_or(std::chrono::duration<float>(now - last).count()));
    last = now;
    bool done = input.quitRequested() || (options.frames && frame >= *options.frames);
    if (done && !options.screenshotPath.empty())
      screenshotFailed = !render.ReadPixels().WritePng(options.screenshotPath);
    window->Swap();
    if (frame == 1) TraceFirstFrame();
    if (done) break;
    if (int fps = Time::targetFrameRate(); fps > 0)
      std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / fps));
  }
  world.ApplicationQuit();
  world.Remove<RenderSystem>();  // while its GL context is still current
  return screenshotFailed ? 1 : 0;
}
