// The SDL video system, a window and its OpenGL 3.3 core context, each a move-only owner.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Math.h"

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
  bool fullscreen = false;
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
  bool fullscreen() const;
  void SetFullscreen(bool on);
  void Swap() { SDL_GL_SwapWindow(window_); }

 private:
  Window(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
  SDL_Window* window_;
  SDL_GLContext context_;
};

}  // namespace engine::gl
