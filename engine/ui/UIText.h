// A text label on a screen or world canvas; the renderer sets it in its rectangle with the glyph
// atlas, placed within it as `alignment` says.
#pragma once

#include <string>

#include "engine/render/Text.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UIText : public Graphic {
 public:
  std::string text;
  float fontSize = 32;  // height of a line, in canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  // Set smaller than fontSize where its widest line would run out of the rectangle, so a long
  // value (a large amount of money) stays in its box; never larger.
  bool shrinkToFit = false;

  void Fields(FieldVisitor& v);
};

}  // namespace engine
