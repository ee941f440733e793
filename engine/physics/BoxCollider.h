// A box around `center`, `size` long along the object's own axes.
#pragma once

#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  void Fields(FieldVisitor& v);
  vec3 size{1};

  Shape WorldShape() const override;
  vec4 ShapeFields() const override { return vec4(size, 0); }
};

}  // namespace engine
