// A text in the world, in its object's x-y plane facing -z (as a sprite), drawn with the glyph
// atlas. Lines break at '\n'.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/data/Reflection.h"
#include "engine/render/Listed.h"
#include "engine/render/Text.h"

namespace engine {

class TextMesh : public Listed<TextMesh> {
 public:
  std::string text;
  float characterSize = 0.3f;  // the height of a line, world units
  Color color;
  TextAnchor anchor = TextAnchor::MiddleCenter;

  void Fields(FieldVisitor& v);
};

}  // namespace engine
