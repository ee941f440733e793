/*
 * Has physics work out again which body carries each collider at or below this object.
 */
#include "engine/physics/KinematicBody.h"

#include "engine/physics/Physics.h"

namespace engine {

void KinematicBody::OnEnable() {
  if (Physics* physics = Physics::Of(world())) physics->BodyChanged(transform());
}

void KinematicBody::OnDisable() {
  if (Physics* physics = Physics::Of(world())) physics->BodyChanged(transform());
}

}  // namespace engine
