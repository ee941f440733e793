#include "game/player/CameraScreenFit.h"

#include <cmath>

#include "engine/core/GameObject.h"

using namespace engine;

void CameraScreenFit::Awake() {
  camera_ = GetComponent<Camera>();
  LateUpdate();
}

void CameraScreenFit::LateUpdate() {
  Camera* camera = camera_.Get();
  if (!camera) return;
  const float aspect = camera->aspect();
  if (!(aspect > 0)) return;
  // Upright, the width is the shorter side: widen the vertical view to keep it.
  const float halfShorter = glm::radians(shorterSideFieldOfView) / 2;
  camera->fieldOfView = aspect >= 1 ? shorterSideFieldOfView
                                    : glm::degrees(2 * std::atan(std::tan(halfShorter) / aspect));
}
