// Rims the meshes of its object and of everything below it with a band `outlineWidth` pixels
// wide; a width of 0 shows nothing.
#pragma once

#include "engine/core/Color.h"
#include "engine/data/Reflection.h"
#include "engine/render/Listed.h"

namespace engine {

class Outline : public Listed<Outline> {
 public:
  float outlineWidth = 0;
  Color outlineColor{1, 0.88f, 0.3f, 1};

  void Fields(FieldVisitor& v);
};

}  // namespace engine
