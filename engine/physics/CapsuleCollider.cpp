/*
 * Makes a world-space capsule through CapsuleAlong; a `direction` outside 0 to 2 is replaced by 1
 * for the shape, leaving the field unchanged.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("radius", radius);
  v.Field("height", height);
  v.Field("direction", direction);
}

Shape CapsuleCollider::WorldShape() const {
  int axis = direction;
  if (axis < 0 || axis > 2) {
    WarnOnce("direction must be 0, 1 or 2 (x, y or z); using 1");
    axis = 1;
  }
  return CapsuleAlong(axis, radius, height);
}

}  // namespace engine
