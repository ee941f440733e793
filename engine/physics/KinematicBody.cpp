/*
 * Makes Physics reassign the body of colliders here and below whenever this marker switches on or
 * off.
 */
#include "engine/physics/KinematicBody.h"

#include "engine/physics/Physics.h"

namespace engine {

void KinematicBody::OnEnable() {
  if (Physics* physics = world().Get<Physics>()) physics->BodyChanged(transform());
}

void KinematicBody::OnDisable() {
  if (Physics* physics = world().Get<Physics>()) physics->BodyChanged(transform());
}

}  // namespace engine
