/*
 * Walks the children in order each frame, keeping a running top edge that only shown children push
 * down, and moves each of those toward its slot. The flags in shown_ carry over from the previous
 * pass and decide whether a child slides or jumps.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Fields(FieldVisitor& v) {
  v.Field("spacing", spacing);
  v.Field("paddingTop", paddingTop);
  v.Field("slideSpeed", slideSpeed);
}

void VerticalLayoutGroup::LateUpdate() {
  const auto& children = transform().Children();
  if (shown_.size() < children.size()) shown_.resize(children.size(), false);
  // The share of the remaining way a sliding child covers this frame, whatever the frame rate.
  const float follow = slideSpeed > 0 ? 1 - std::exp(-slideSpeed * Time::deltaTime()) : 1;
  float top = paddingTop;
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject& child = children[i]->gameObject();
    RectTransform* rect = child.GetComponent<RectTransform>();
    const bool shown = child.activeSelf() && rect;
    if (shown) {
      rect->anchorMin.y = rect->anchorMax.y = 1;
      const float height = rect->sizeDelta.y;
      // With top 10, height 40 and pivot 0.5 the target is -(10 + 0.5 * 40) = -30.
      const float target = -(top + (1 - rect->pivot.y) * height);
      float& y = rect->anchoredPosition.y;
      y = shown_[i] ? y + (target - y) * follow : target;
      top += height + spacing;
    }
    shown_[i] = shown;
  }
}

}  // namespace engine
