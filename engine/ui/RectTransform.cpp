/*
 * Converts edge offsets to the stored form, and that form to a rectangle.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

void RectTransform::Fields(FieldVisitor& v) {
  v.Field("anchorMin", anchorMin);
  v.Field("anchorMax", anchorMax);
  v.Field("pivot", pivot);
  v.Field("anchoredPosition", anchoredPosition);
  v.Field("sizeDelta", sizeDelta);
}

void RectTransform::SetOffsets(vec2 offsetMin, vec2 offsetMax) {
  sizeDelta = offsetMax - offsetMin;
  anchoredPosition = offsetMin + pivot * sizeDelta;
}

Rect RectTransform::LayoutIn(const Rect& parent) const {
  vec2 low = parent.min + anchorMin * parent.size();
  vec2 high = parent.min + anchorMax * parent.size();
  vec2 size = high - low + sizeDelta;
  // Along one axis, with a parent from 0 to 200, both anchors 0.5, pivot 0, position 10 and
  // sizeDelta 100, the pivot point is 110 and the result spans 110 to 210.
  vec2 pivotPoint = glm::mix(low, high, pivot) + anchoredPosition;
  Rect r;
  r.min = pivotPoint - pivot * size;
  r.max = r.min + size;
  return r;
}

}  // namespace engine
