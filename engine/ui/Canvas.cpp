/*
 * Turns a tree of objects into placed rectangles and a flat draw list. Layout() chooses the root
 * rectangle and the frame that maps canvas units to output, then Place() recurses with the
 * parent's unscaled rectangle and the scales gathered so far. Results stay in rect_ and graphics_
 * until the next Layout(). Enabling and disabling maintain the static list that InDrawOrder()
 * sorts in place.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Fields(FieldVisitor& v) {
  v.Field("renderMode", renderMode);
  v.Field("sortingOrder", sortingOrder);
  v.Field("referenceResolution", referenceResolution);
  v.Field("matchWidthOrHeight", matchWidthOrHeight);
  v.Field("minimumSize", minimumSize);
}

namespace {

vec2 ScreenSize() { return {Screen::width(), Screen::height()}; }

}  // namespace

float Canvas::scaleFactor() const {
  if (renderMode == RenderMode::WorldSpace) return 1;
  const vec2 screen = ScreenSize();
  const vec2 ratio = screen / referenceResolution;
  // Blending logarithms gives a geometric mean: ratios 2 and 1 at a match of 0.5 give about 1.41,
  // not 1.5.
  float scale = std::exp2(glm::mix(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight));
  for (int axis : {0, 1})
    if (minimumSize[axis] > 0) scale = std::min(scale, screen[axis] / minimumSize[axis]);
  return scale;
}

void Canvas::Layout() {
  graphics_.clear();
  Frame frame;
  Rect root;  // in canvas units
  RectTransform* own = GetComponent<RectTransform>();
  if (renderMode == RenderMode::ScreenSpace) {
    frame.scale = vec2(scaleFactor());
    root = {vec2(0), ScreenSize() / frame.scale};
  } else {
    vec2 size = own ? own->sizeDelta : vec2(100);
    vec2 pivot = own ? own->pivot : vec2(0.5f);
    // Puts the pivot at the object's origin: size 100 with pivot 0.5 spans -50 to 50.
    root = {-pivot * size, (vec2(1) - pivot) * size};
  }
  Rect placed{frame.Map(root.min), frame.Map(root.max)};
  root_ = placed;
  if (own) own->rect_ = placed;
  if (Graphic* g = GetComponent<Graphic>(); g && g->enabled()) {
    g->rect_ = placed;
    graphics_.push_back(g);
  }
  for (Transform* child : transform().Children()) Place(child->gameObject(), root, frame);
}

void Canvas::Place(GameObject& object, const Rect& parent, const Frame& frame) {
  // activeSelf() is enough here, since an inactive parent already ended the descent.
  if (!object.activeSelf() || object.GetComponent<Canvas>()) return;
  const Transform& t = object.transform();
  RectTransform* layout = object.GetComponent<RectTransform>();
  Rect local = layout ? layout->LayoutIn(parent) : parent;
  vec2 shift(t.LocalPosition());
  local.min += shift;
  local.max += shift;
  // Scaling about the pivot: q → pivot + scale × (q − pivot), then the parent's frame.
  vec2 pivot = layout ? local.min + layout->pivot * local.size() : local.center();
  vec2 scale(t.LocalScale());
  // With pivot 10 and scale 2 the offset is -10, so 12 maps to 14 and 10 stays put.
  Frame own{frame.Map(pivot - scale * pivot), frame.scale * scale};
  // A negative scale swaps the corners, so min and max are sorted out again.
  vec2 a = own.Map(local.min), b = own.Map(local.max);
  Rect placed{glm::min(a, b), glm::max(a, b)};
  if (layout) layout->rect_ = placed;
  if (Graphic* g = object.GetComponent<Graphic>(); g && g->enabled()) {
    g->rect_ = placed;
    graphics_.push_back(g);
  }
  // Children get the unscaled `local`, because `own` already carries the scale; passing `placed`
  // would apply it twice.
  for (Transform* child : t.Children()) Place(child->gameObject(), local, own);
}

vec3 Canvas::CanvasToWorld(vec2 point) const { return transform().TransformPoint(vec3(point, 0)); }

void Canvas::OnEnable() {
  // Enabling again takes a new number, which moves the canvas behind its equals.
  enabledOrder_ = ++enableCount_;
  enabled_.push_back(this);
}

void Canvas::OnDisable() { std::erase(enabled_, this); }

const std::vector<Canvas*>& Canvas::InDrawOrder() {
  auto key = [](const Canvas* c) {
    return std::tuple(c->renderMode == RenderMode::ScreenSpace, c->sortingOrder, c->enabledOrder_);
  };
  // Insertion sort: stable, allocation-free, and the list is short and nearly sorted.
  for (size_t i = 1; i < enabled_.size(); ++i)
    for (size_t j = i; j > 0 && key(enabled_[j]) < key(enabled_[j - 1]); --j)
      std::swap(enabled_[j], enabled_[j - 1]);
  return enabled_;
}

}  // namespace engine
