// Renders the world at step 8 of each frame: every enabled camera in order of depth, then the
// HUD, into the current OpenGL context's back buffer. The window's owner shows (swaps) it.
// The window's owner adds it to the world (`world.Add<RenderSystem>()`) while that context is
// current, and removes it before the context ends.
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
  static constexpr SystemSlot kSlot = SystemSlot::Render;

  // `fontPath` overrides the system font (see Atlas). `painted` is an atlas painted ahead with
  // that font (while the window opened); one that misses sprites registered since is painted
  // again.
  explicit RenderSystem(World& world, std::string fontPath = {},
                        std::unique_ptr<Atlas> painted = nullptr);

  void Render() override;
  // The last frame rendered, top row first.
  Image ReadPixels() const { return renderer_.ReadPixels(); }
  uint64_t shadowMapDraws() const { return renderer_.shadowMapDraws(); }
  uint64_t wholeShadowMapDraws() const { return renderer_.wholeShadowMapDraws(); }

 private:
  std::string fontPath_;
  std::unique_ptr<Atlas> atlas_;
  DrawListBuilder builder_;
  DrawList list_;
  HudList hud_;
  std::vector<Camera*> cameras_;
  gl::Renderer renderer_;
};

}  // namespace engine
