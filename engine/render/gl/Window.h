// The SDL video system, a window and its OpenGL 3.3 core context, each a move-only owner.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine::gl {

// SDL's video subsystem, open while this lives.
class Video {
 public:
  // None, and the reason in `error`, when no display can be reached.
  static std::optional<Video> Open(std::string& error);
  ~Video();
  Video(Video&& other) noexcept : open_(std::exchange(other.open_, false)) {}
  Video& operator=(Video&&) = delete;
  Video(const Video&) = delete;

 private:
  Video() : open_(true) {}
  bool open_;
};

struct WindowSettings {
  std::string title;
  int width = 540, height = 960;
  std::optional<glm::ivec2> position;  // centred without one, or when it is on no display
  bool fullscreen = false;
  bool maximized = false;
  bool vsync = true;
};

// A resizable window with a current OpenGL 3.3 core context.
class Window {
 public:
  static std::optional<Window> Open(const Video& video, const WindowSettings& settings,
                                    std::string& error);
  ~Window();
  Window(Window&& other) noexcept
      : window_(std::exchange(other.window_, nullptr)),
        context_(std::exchange(other.context_, nullptr)) {}
  Window& operator=(Window&&) = delete;
  Window(const Window&) = delete;

  // The size of the picture in pixels (larger than the window's size on a dense screen).
  glm::ivec2 DrawableSize() const;
  glm::ivec2 WindowSize() const;
  glm::ivec2 Position() const;
  bool fullscreen() const;
  bool maximized() const;
  void SetFullscreen(bool on);
  // The picture the desktop shows for the window (its task bar, its switcher).
  void SetIcon(const Image& icon);
  void Swap() { SDL_GL_SwapWindow(window_); }
  uint32_t id() const { return SDL_GetWindowID(window_); }
  SDL_Window* handle() const { return window_; }
  SDL_GLContext context() const { return context_; }

 private:
  Window(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
  SDL_Window* window_;
  SDL_GLContext context_;
};

}  // namespace engine::gl
