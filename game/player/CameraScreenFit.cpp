#include "game/player/CameraScreenFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

using namespace engine;

void CameraScreenFit::Fields(FieldVisitor& v) {
  v.Field("shorterSideFieldOfView", shorterSideFieldOfView);
  v.Field("landscapeFieldOfView", landscapeFieldOfView);
  v.Field("height", height);
  v.Field("landscapeHeight", landscapeHeight);
  v.Field("playerOnScreen", playerOnScreen);
  v.Field("landscapePlayerOnScreen", landscapePlayerOnScreen);
}

void CameraScreenFit::Awake() {
  camera_ = GetComponent<Camera>();
  LateUpdate();
}

namespace {
constexpr float kUpright = 9.f / 16, kSideways = 16.f / 9;
}  // namespace

void CameraScreenFit::LateUpdate() {
  Camera* camera = camera_.Get();
  if (!camera) return;
  const float aspect = camera->aspect();
  if (!(aspect > 0)) return;
  // 0 for a phone held upright (or narrower), 1 held sideways (or wider).
  const float sideways = std::clamp((aspect - kUpright) / (kSideways - kUpright), 0.f, 1.f);
  auto blend = [&](float upright, float wide) { return upright + (wide - upright) * sideways; };

  // Upright the width is the shorter side: the vertical view widens to keep it.
  const float halfAcross = glm::radians(shorterSideFieldOfView) / 2;
  const float uprightView = aspect >= 1
                                ? shorterSideFieldOfView
                                : glm::degrees(2 * std::atan(std::tan(halfAcross) / aspect));
  camera->fieldOfView = blend(uprightView, landscapeFieldOfView);

  // The camera looks down along its own forward; the rig's point must show at the asked share
  // of the screen's height: that many degrees below the middle of the view, seen from above.
  Transform& t = transform();
  vec3 forward = t.LocalRotation() * kForward;
  vec3 ahead(forward.x, 0, forward.z);
  const float aheadLength = glm::length(ahead);
  if (forward.y >= 0 || aheadLength < 1e-4f) return;  // not looking down onto the ground
  ahead /= aheadLength;
  const float pitch = std::atan2(-forward.y, aheadLength);
  const float half = glm::radians(camera->fieldOfView) / 2;
  const float below =
      std::atan((1 - 2 * blend(playerOnScreen, landscapePlayerOnScreen)) * std::tan(half));
  const float down = std::clamp(pitch + below, 0.05f, glm::half_pi<float>());
  const float up = blend(height, landscapeHeight);
  t.SetLocalPosition(kUp * up - ahead * (up / std::tan(down)));
}
