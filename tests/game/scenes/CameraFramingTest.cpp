// The camera at the start of the level, on a phone held upright and on a window held
// sideways: the player, the way ahead to the beach and both ponds are in sight, and none of
// them lies under the HUD.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "tests/support/TestGame.h"

using namespace engine;

namespace {

// The HUD widget drawn over a screen point, if any.
const Graphic* HudOver(vec2 point) {
  for (Canvas* canvas : Canvas::InDrawOrder()) {
    if (canvas->renderMode != RenderMode::ScreenSpace) continue;
    canvas->Layout();
    for (const Graphic* graphic : canvas->graphics())
      if (graphic->color.a > 0 && graphic->rect().Contains(point)) return graphic;
  }
  return nullptr;
}

TEST(CameraFramingTest, AtTheStartThePlayerSeesTheWayAheadOnEveryScreenShape) {
  struct Sight {
    const char* what;
    vec3 at;
  };
  struct Shape {
    glm::ivec2 size;
    float pondsAt;  // how far out to the sides the ponds' water is seen
  };
  for (Shape shape : {Shape{{720, 1280}, 4}, Shape{{1280, 720}, 7}}) {
    const glm::ivec2 size = shape.size;
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    const Sight sights[] = {{"the player", {0, 1, -3}},
                            {"the beach gate", {0, 0.5f, 8}},
                            {"the beach beyond it", {0, 0, 10}},
                            {"the first pond", {-shape.pondsAt, 0, 1}},
                            {"the second pond", {shape.pondsAt, 0, 1}}};
    testing_support::TestGame game;
    Screen::SetSize(size.x, size.y);
    ASSERT_TRUE(game.Load("Level1"));
    game.Frames(2);
    game.Tap(vec2(size) / 2.f);  // the start panel goes
    game.Frames(30);
    const Camera& camera = *Camera::main();
    for (const Sight& s : sights) {
      SCOPED_TRACE(s.what);
      vec3 p = camera.WorldToScreenPoint(s.at);
      ASSERT_GT(p.z, 0);
      EXPECT_TRUE(p.x > 0 && p.y > 0 && p.x < size.x && p.y < size.y)
          << "at " << p.x << ", " << p.y << ": off the screen";
      const Graphic* hud = HudOver(vec2(p));
      EXPECT_FALSE(hud) << "under " << hud->gameObject().name();
    }
  }
  Screen::SetSize(720, 1280);
}

}  // namespace
