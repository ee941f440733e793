// Where a widget sits within its parent's rectangle, so that one layout fits any screen:
// - anchors: two points of the parent, as fractions of it ((0, 0) its lower-left corner, (1, 1)
//   its upper-right); the widget's corners follow them, so spread anchors stretch it with the
//   parent and anchors at one point keep its size and its offset from that point;
// - the pivot: a point of the widget, as a fraction of it, that anchoredPosition places (from
//   the point between the anchors that the pivot's fractions give) and that scaling keeps still;
// - sizeDelta: the size beyond the anchors' spread (the whole size when the anchors meet).
// The object's Transform adds what clips animate: its local position moves the widget (canvas
// units) and its local scale scales the widget and its children about the pivot. Rotation is
// left to the renderer. An object without a RectTransform fills its parent's rectangle.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Component {
 public:
  vec2 anchorMin{0.5f};
  vec2 anchorMax{0.5f};
  vec2 pivot{0.5f};
  vec2 anchoredPosition{0};
  vec2 sizeDelta{100};

  void Fields(FieldVisitor& v);

  // Places the lower-left and upper-right edges at these offsets from the anchors.
  void SetOffsets(vec2 offsetMin, vec2 offsetMax);
  // The rectangle inside `parent`, before the Transform's offset and scale.
  Rect LayoutIn(const Rect& parent) const;
  // Where the last layout pass put it: screen pixels on a screen canvas, canvas units on a world
  // canvas.
  const Rect& rect() const { return rect_; }

 private:
  friend class Canvas;
  Rect rect_;
};

}  // namespace engine
