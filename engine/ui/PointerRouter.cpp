#include "engine/ui/PointerRouter.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

// A world canvas's widget as the main camera shows it (headless too: the camera's conversions
// need no window): its four corners projected, the point inside. Nothing behind the camera,
// nor anything without one, takes the pointer.
bool HitOnWorldCanvas(const Canvas& canvas, const Rect& r, vec2 point) {
  const Camera* camera = Camera::main();
  if (!camera) return false;
  std::array<vec2, 4> corners{r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
  std::array<vec2, 4> onScreen;
  for (size_t i = 0; i < 4; ++i) {
    vec3 p = camera->WorldToScreenPoint(canvas.CanvasToWorld(corners[i]));
    if (p.z <= 0) return false;
    onScreen[i] = vec2(p);
  }
  bool anyLeft = false, anyRight = false;
  for (size_t i = 0; i < 4; ++i) {
    float side = Cross(onScreen[(i + 1) % 4] - onScreen[i], point - onScreen[i]);
    anyLeft |= side > 0;
    anyRight |= side < 0;
  }
  return !(anyLeft && anyRight);
}

// The first enabled button on the hit object or above it; clicks bubble up as on the web.
Button* ButtonOf(Graphic& graphic) {
  for (Transform* t = &graphic.transform(); t; t = t->Parent())
    for (const auto& c : t->gameObject().components())
      if (auto* button = dynamic_cast<Button*>(c.get()); button && button->isActiveAndEnabled())
        return button;
  return nullptr;
}

// A screen widget takes the pointer where raycastTarget says so: a panel holds back the drag
// under it. A world canvas is a display over the world (a sign, a progress bar over a fish)
// that a finger steering the player passes over: only its buttons take the pointer.
bool Hits(const Canvas& canvas, Graphic& graphic, vec2 point) {
  if (!graphic.raycastTarget) return false;
  if (canvas.renderMode == RenderMode::ScreenSpace) return graphic.rect().Contains(point);
  return ButtonOf(graphic) && HitOnWorldCanvas(canvas, graphic.rect(), point);
}

}  // namespace

Graphic* WidgetAt(vec2 screenPoint) {
  const auto& canvases = Canvas::InDrawOrder();
  // The hit tests read rectangles stored by the layout pass, so it has to run first.
  for (Canvas* canvas : canvases) canvas->Layout();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const auto& graphics = (*c)->graphics();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if (Hits(**c, **g, screenPoint)) return *g;
  }
  return nullptr;
}

bool PointerRouter::PointerDown(vec2 screenPoint) {
  Graphic* hit = WidgetAt(screenPoint);
  pressed_ = hit ? ButtonOf(*hit) : nullptr;
  return hit != nullptr;
}

void PointerRouter::PointerUp(vec2 screenPoint) {
  Button* pressed = pressed_.Get();
  // Cleared before the early return and before Click, so a press yields at most one click.
  pressed_ = nullptr;
  if (!pressed) return;
  Graphic* hit = WidgetAt(screenPoint);
  if (hit && ButtonOf(*hit) == pressed && pressed->IsInteractable()) pressed->Click();
}

}  // namespace engine
