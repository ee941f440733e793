#include "game/customers/MoneyIcon.h"

#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Tween.h"

using namespace engine;

namespace {

// A widget's centre in the canvas's units (screen pixels over the canvas's scale).
vec2 CentreOf(GameObject& widget, const Canvas& canvas) {
  RectTransform* rect = widget.GetComponent<RectTransform>();
  return rect ? rect->rect().center() / canvas.scaleFactor() : vec2(0);
}

}  // namespace

Routine FlyMoneyIcon(const Template* icon, Ref<Canvas> canvas, Ref<GameObject> target,
                     vec3 worldFrom) {
  Camera* camera = Camera::main();
  if (!icon || !canvas || !target || !camera) co_return;
  // A canvas no frame has drawn yet (a headless run) has placed nothing: place it once.
  if (canvas->rootRect().size() == vec2(0)) canvas->Layout();
  const vec2 start = vec2(camera->WorldToScreenPoint(worldFrom)) / canvas->scaleFactor();
  Ref<GameObject> copy = &Instantiate(*icon, &canvas->transform());
  Ref<RectTransform> place = copy->GetComponent<RectTransform>();
  if (place) place->anchorMin = place->anchorMax = vec2(0);  // positions from the lower left
  co_await Tween(kMoneyIconFlightTime, [&](float t) {
    if (!place || !canvas || !target) return;
    place->anchoredPosition = glm::mix(start, CentreOf(*target, *canvas), t);
  });
  if (copy) Destroy(*copy);
}
