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
  // The ball in world space, without building a general shape (physics reads every sphere so
  // at every step).
  void WorldSphere(vec3& centre, float& worldRadius) const;
};

}  // namespace engine
