// A flat picture of the sprite atlas in its object's x-y plane, facing -z, `size` world units
// across before the object's scale. Drawn see-through, farthest first.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/data/Reflection.h"
#include "engine/render/Listed.h"

namespace engine {

class SpriteRenderer : public Listed<SpriteRenderer> {
 public:
  std::string sprite = "Square";  // a name of the sprite atlas
  Color color;
  vec2 size{1, 1};

  void Fields(FieldVisitor& v);
};

}  // namespace engine
