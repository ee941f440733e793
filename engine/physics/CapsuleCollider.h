// A capsule around `center`: `height` from end to end, caps included, along the object's
// x, y or z axis (`direction` 0, 1 or 2).
#pragma once

#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  void Fields(FieldVisitor& v);
  float radius = 0.5f;
  float height = 2.f;
  int direction = 1;

  Shape WorldShape() const override;
  vec4 ShapeFields() const override { return {radius, height, static_cast<float>(direction), 0}; }
};

}  // namespace engine
