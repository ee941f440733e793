/*
 * Turns the collider's placement and radius into a world-space sphere; scales of 1, 3 and 2 triple
 * the radius.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace engine {

void SphereCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("radius", radius);
}

Shape SphereCollider::WorldShape() const {
  Placement p = WorldPlacement();
  float squared = 0;  // of the largest scale
  // Squared lengths compare alike, leaving one square root.
  for (int i = 0; i < 3; ++i) squared = glm::max(squared, glm::dot(p.columns[i], p.columns[i]));
  return Shape::Sphere(p.centre, NonNegative(radius, "radius") * std::sqrt(squared));
}

}  // namespace engine
