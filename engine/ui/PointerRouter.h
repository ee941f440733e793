// The pointer and the interface: which widget lies under a point of the screen, and button clicks.
// The platform's input hands every press and release to a PointerRouter before the game sees
// them; a press that lands on a widget belongs to the interface, so the game's own drag input
// starts nothing for it. Screen points are pixels from the bottom-left corner, y up, as the
// platform's input reports them.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The top-most widget under a screen point that takes the pointer (an enabled graphic with
// raycastTarget, on an enabled canvas; on a world canvas, only one that is part of a button:
// the rest of a world canvas is a display), after laying the canvases out; none when the
// point is clear. Screen canvases lie above world ones.
Graphic* WidgetAt(vec2 screenPoint);
inline bool IsPointerOverWidget(vec2 screenPoint) { return WidgetAt(screenPoint) != nullptr; }

class PointerRouter {
 public:
  // True when the press landed on a widget (a button or not).
  bool PointerDown(vec2 screenPoint);
  // Clicks the button the press went down on if the release is over it too and it is still
  // enabled and interactable.
  void PointerUp(vec2 screenPoint);

 private:
  Ref<Button> pressed_;
};

}  // namespace engine
