/*
 * Makes a world-space box from the placement's axes, taking half of each checked size times that
 * axis's scale as the half extent.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("size", size);
}

Shape BoxCollider::WorldShape() const {
  Placement p = WorldPlacement();
  glm::mat3 axes;
  vec3 half;
  for (int i = 0; i < 3; ++i) {
    axes[i] = p.Axis(i);
    half[i] = 0.5f * NonNegative(size[i], "size") * p.Scale(i);
  }
  return Shape::Box(p.centre, axes, half);
}

}  // namespace engine
