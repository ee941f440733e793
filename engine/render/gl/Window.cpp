#include "engine/render/gl/Window.h"

namespace engine::gl {
namespace {

// True when the corner of a window placed there, with room to grab its title, lies on one of
// the displays (a remembered place may be on a screen that is gone).
bool OnADisplay(glm::ivec2 place) {
  constexpr int kGrip = 48;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
    if (place.x >= bounds.x && place.y >= bounds.y && place.x + kGrip <= bounds.x + bounds.w &&
        place.y + kGrip <= bounds.y + bounds.h)
      return true;
  }
  return false;
}

}  // namespace

std::optional<Video> Video::Open(std::string& error) {
  // Use the display server the session names: SDL would otherwise try the others in turn
  // (printing about each) and settle for drawing off screen. SDL_VIDEODRIVER still rules.
  if (!SDL_getenv("SDL_VIDEODRIVER")) {
    // A variable that is set but empty counts as not set.
    auto set = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    // With both variables set, X11 wins.
    const char* driver = set("DISPLAY") ? "x11" : set("WAYLAND_DISPLAY") ? "wayland" : nullptr;
    if (!driver) {
      error = "DISPLAY and WAYLAND_DISPLAY are not set";
      return std::nullopt;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
  }
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is a mouse, not a finger
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  return Video();
}

Video::~Video() {
  if (!open_) return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // Other SDL subsystems still in use keep SDL itself running.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // also ends its D-Bus connection
}

std::optional<Window> Window::Open(const Video&, const WindowSettings& settings,
                                   std::string& error) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (settings.maximized) flags |= SDL_WINDOW_MAXIMIZED;
  glm::ivec2 place(SDL_WINDOWPOS_CENTERED);
  if (settings.position && OnADisplay(*settings.position)) place = *settings.position;
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), place.x, place.y, settings.width,
                                        settings.height, flags);
  if (!window) {
    error = SDL_GetError();
    return std::nullopt;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return std::nullopt;
  }
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
  return Window(window, context);
}

Window::~Window() {
  // The context goes before the window it draws into.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::WindowSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::Position() const {
  glm::ivec2 place;
  SDL_GetWindowPosition(window_, &place.x, &place.y);
  return place;
}

bool Window::maximized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0; }

void Window::SetIcon(const Image& icon) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);  // SDL keeps a copy
  SDL_FreeSurface(surface);
}

bool Window::fullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the bit of SDL_WINDOW_FULLSCREEN, so either kind of
  // fullscreen gives true.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullscreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace engine::gl
