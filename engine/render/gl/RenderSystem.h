// Renders the world at step 8 of each frame: every enabled camera in order of depth, then the
// HUD, into the current OpenGL context's back buffer. The window's owner shows (swaps) it.
// Made and ended while that context is current.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine {

class Camera;

class RenderSystem final : public WorldSystem {
 public:
  // `fontPath` overrides the system font (see Atlas).
  RenderSystem(World& world, std::string fontPath = {});
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  void Render() override;
  // The last frame rendered, top row first.
  Image ReadPixels() const { return renderer_.ReadPixels(); }

 private:
  World& world_;
  std::string fontPath_;
  std::unique_ptr<Atlas> atlas_;
  uint64_t atlasVersion_;
  DrawListBuilder builder_;
  DrawList list_;
  HudList hud_;
  std::vector<Camera*> cameras_;
  gl::Renderer renderer_;
};

}  // namespace engine
