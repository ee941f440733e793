// The developer overlay: frames per second, a graph of the last frames' times and what each
// section of the frame costs (FrameProfiler), in a corner over the game. Drawn with Dear ImGui
// (its SDL2 and OpenGL 3 backends) after the game's picture and before it is shown; it takes no
// input, so the game under it plays as ever. Made and ended while the window's context is
// current; one at a time.
#pragma once

#include <SDL.h>

#include <array>

#include "engine/core/FrameProfiler.h"

namespace engine::gl {

class DevOverlay {
 public:
  DevOverlay(SDL_Window* window, SDL_GLContext context);
  ~DevOverlay();
  DevOverlay(const DevOverlay&) = delete;
  DevOverlay& operator=(const DevOverlay&) = delete;

  // Draws the profiler's last frames into the back buffer.
  void Draw(const FrameProfiler& profiler);

 private:
  std::array<float, FrameProfiler::kHistory> frameMs_{};  // the graph, oldest first
};

}  // namespace engine::gl
