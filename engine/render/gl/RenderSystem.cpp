/*
 * Turns the world into a frame: for each camera the builder refills one reused draw list, which
 * the renderer draws before the next camera's is built. Builder and renderer must work from the
 * same atlas, so a repaint reaches both before drawing starts.
 */
#include "engine/render/gl/RenderSystem.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

RenderSystem::RenderSystem(World&, std::string fontPath, std::unique_ptr<Atlas> painted)
    : fontPath_(std::move(fontPath)),
      atlas_(painted && painted->paintedVersion() == Atlas::version()
                 ? std::move(painted)
                 : std::make_unique<Atlas>(fontPath_)),
      builder_(*atlas_) {
  renderer_.UploadAtlas(atlas_->image());
}

void RenderSystem::Render() {
  if (atlas_->paintedVersion() != Atlas::version()) {  // a sprite was registered: paint again
    atlas_ = std::make_unique<Atlas>(fontPath_);
    // The assignment above destroyed the atlas the builder had been given.
    builder_.SetAtlas(*atlas_);
    renderer_.UploadAtlas(atlas_->image());
  }
  renderer_.BeginFrame(Screen::width(), Screen::height());
  auto all = Camera::All();
  cameras_.assign(all.begin(), all.end());
  // Lower depths are drawn first; std::sort promises no order between equal ones.
  std::sort(cameras_.begin(), cameras_.end(),
            [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  if (cameras_.empty()) renderer_.Clear(kSkyColor);  // nothing looks at the world
  for (const Camera* camera : cameras_) {
    builder_.Build(*camera, list_);
    renderer_.Draw(list_);
  }
  builder_.BuildHud(hud_);
  renderer_.DrawHud(hud_);
}

}  // namespace engine
