#include "engine/physics/CapsuleCollider.h"

namespace engine {

Shape CapsuleCollider::WorldShape() const {
  int axis = direction;
  if (axis < 0 || axis > 2) {
    WarnOnce("direction must be 0, 1 or 2 (x, y or z); using 1");
    axis = 1;
  }
  return CapsuleAlong(axis, radius, height);
}

}  // namespace engine
