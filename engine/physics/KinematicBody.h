// Marks an object that code moves. Its colliders, and those of its descendants, count as
// moving: they report trigger contacts, with static colliders too. A collider under no such
// marker (and no CharacterController) is static, even when code moves it.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class KinematicBody : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
