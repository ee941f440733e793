// Keeps what its camera shows of the shorter screen side the same at any screen shape, so a
// phone held upright or sideways frames the player with the same few metres around: it sets
// the camera's vertical field of view from the screen's aspect every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"

class CameraScreenFit : public engine::Component {
 public:
  float shorterSideFieldOfView = 36;  // degrees across the shorter screen side

  void Fields(engine::FieldVisitor& v) {
    v.Field("shorterSideFieldOfView", shorterSideFieldOfView);
  }

  void LateUpdate() override;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Camera> camera_;
};
