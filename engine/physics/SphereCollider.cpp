/*
 * Places a sphere collider in the world from its object's transform. WorldSphere does the sums,
 * and WorldShape wraps its result as a Shape.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("radius", radius);
}

Shape SphereCollider::WorldShape() const {
  vec3 centre;
  float worldRadius;
  WorldSphere(centre, worldRadius);
  return Shape::Sphere(centre, worldRadius);
}

void SphereCollider::WorldSphere(vec3& centre, float& worldRadius) const {
  const Transform& t = transform();
  const float own = NonNegative(radius, "radius");
  if (!t.Parent()) {  // a root's world values are its own: no matrix to work out
    const vec3 scale = glm::abs(t.LocalScale());
    centre = t.LocalPosition();
    // The offset takes the signed scale, so a mirrored axis flips it, while the radius takes
    // absolute scales.
    if (center != vec3(0)) centre += t.LocalRotation() * (center * t.LocalScale());
    worldRadius = own * glm::max(scale.x, glm::max(scale.y, scale.z));
    return;
  }
  const glm::mat4& m = t.WorldMatrix();
  centre = center == vec3(0) ? vec3(m[3]) : vec3(m * vec4(center, 1));
  float squared = 0;  // of the largest scale
  // A column's squared length is its axis's squared scale: lengths 1, 2 and 3 leave 9, which
  // triples the radius.
  for (int i = 0; i < 3; ++i) squared = glm::max(squared, glm::dot(vec3(m[i]), vec3(m[i])));
  worldRadius = own * (squared == 1 ? 1 : std::sqrt(squared));
}

}  // namespace engine
