// A ball of `radius` around `center`; a scaled object scales it by its largest axis.
#pragma once

#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  void Fields(FieldVisitor& v);
  float radius = 0.5f;

  Shape WorldShape() const override;
};

}  // namespace engine
