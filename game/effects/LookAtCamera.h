// A billboard: turns its object every frame so that it faces the way the main camera looks
// (signs, icons and bubbles over the world stay readable wherever the camera is).
#pragma once

#include "engine/core/Component.h"

class LookAtCamera : public engine::Component {
 public:
  // After the camera rig moved in Update.
  void LateUpdate() override;
};
