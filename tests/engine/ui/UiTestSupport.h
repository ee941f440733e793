// Shared by the interface tests: widgets made in one line each, and a screen size that is put
// back when a test ends.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace ui_test {

using namespace engine;

// Lower-left and upper-right corners, as rectangles are read back.
inline ::testing::AssertionResult RectIs(const Rect& r, vec2 min, vec2 max) {
  const float tolerance = 1e-3f;
  if (glm::all(glm::lessThan(glm::abs(r.min - min), vec2(tolerance))) &&
      glm::all(glm::lessThan(glm::abs(r.max - max), vec2(tolerance))))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
}

inline GameObject& MakeCanvas(World& world, const char* name, int sortingOrder = 0) {
  GameObject& object = world.CreateObject(name);
  object.AddComponent<Canvas>().sortingOrder = sortingOrder;
  return object;
}

// A widget whose edges sit at offsets from its anchors.
inline RectTransform& Widget(GameObject& parent, const char* name, vec2 anchorMin, vec2 anchorMax,
                             vec2 offsetMin, vec2 offsetMax, vec2 pivot = vec2(0.5f)) {
  GameObject& object = parent.world().CreateObject(name, &parent.transform());
  RectTransform& r = object.AddComponent<RectTransform>();
  r.anchorMin = anchorMin;
  r.anchorMax = anchorMax;
  r.pivot = pivot;
  r.SetOffsets(offsetMin, offsetMax);
  return r;
}

// Puts the screen size back when a test ends.
class UiTest : public ::testing::Test {
 protected:
  ~UiTest() override { Screen::SetSize(720, 1280); }
  GameObject& MakeCanvas(const char* name, int sortingOrder = 0) {
    return ui_test::MakeCanvas(world, name, sortingOrder);
  }

  World world;
};

}  // namespace ui_test
