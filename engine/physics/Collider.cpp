/*
 * Joins a collider to its world's Physics while it is enabled and works out world-space placement
 * and capsule shapes from the transform. Bad sizes become 0 with a logged warning.
 */
#include "engine/physics/Collider.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace engine {

void Collider::Fields(FieldVisitor& v) {
  v.Field("isTrigger", isTrigger);
  v.Field("center", center);
}

int Collider::layer() const { return gameObject().layer(); }

Collider::Placement Collider::WorldPlacement() const {
  const glm::mat4& m = transform().WorldMatrix();
  return {vec3(m * vec4(center, 1)), glm::mat3(m)};
}

// An axis scaled to zero has no direction left, so the plain unit axis stands in and nothing
// divides by zero.
vec3 Collider::Placement::Axis(int axis) const {
  float scale = Scale(axis);
  if (scale > 0) return columns[axis] * (1 / scale);
  vec3 unit(0);
  unit[axis] = 1;
  return unit;
}

Shape Collider::CapsuleAlong(int axis, float radius, float height) const {
  Placement p = WorldPlacement();
  float across = glm::max(p.Scale((axis + 1) % 3), p.Scale((axis + 2) % 3));
  float r = NonNegative(radius, "radius") * across;
  // Half the core between the cap centres: radius 0.5 and height 2 unscaled give 0.5, and a height
  // under the diameter gives 0, a ball.
  float reach = glm::max(0.5f * NonNegative(height, "height") * p.Scale(axis) - r, 0.f);
  vec3 along = p.Axis(axis) * reach;
  return Shape::Capsule(p.centre - along, p.centre + along, r);
}

void Collider::OnEnable() {
  if (Physics* physics = world().Get<Physics>()) physics->Register(*this);
}

void Collider::OnDisable() {
  if (physics_) physics_->Unregister(*this);
}

// One flag serves all problems, so a second, different one stays silent.
void Collider::WarnOnce(std::string_view problem) const {
  if (warned_) return;
  warned_ = true;
  Log("PHYSICS: collider on \"" + name() + "\": " + std::string(problem));
}

float Collider::NonNegative(float value, std::string_view field) const {
  if (value >= 0) return value;
  WarnOnce(std::string(field) + " is negative or not a number; using 0");
  return 0;
}

}  // namespace engine
