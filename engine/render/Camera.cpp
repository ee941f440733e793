/*
 * Turns the camera's fields and its transform into matrices, and converts points between world,
 * viewport and screen space. The way into the viewport uses the matrices, while the way back is
 * worked out from the field of view and the pose, so a change to the projection has to be made in
 * both. Screen conversions just scale by the pixel size around the viewport ones.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

namespace engine {

void Camera::Fields(FieldVisitor& v) {
  v.Field("fieldOfView", fieldOfView);
  v.Field("nearClipPlane", nearClipPlane);
  v.Field("farClipPlane", farClipPlane);
  v.Field("orthographic", orthographic);
  v.Field("orthographicSize", orthographicSize);
  v.Field("clearColor", clearColor);
  v.Field("clearColorBuffer", clearColorBuffer);
  v.Field("depth", depth);
  v.Field("cullingMask", cullingMask);
  v.Field("fogStart", fogStart);
  v.Field("fogEnd", fogEnd);
}

// At equal depth the first in All() wins, because the comparison is strict.
Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : All())
    if (c->gameObject().CompareTag("MainCamera") && (!best || c->depth < best->depth)) best = c;
  return best;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

glm::mat4 Camera::ViewMatrix() const {
  glm::mat4 pose =
      glm::translate(glm::mat4(1), transform().Position()) * glm::mat4_cast(transform().Rotation());
  // The pose leaves out the transform's scale, so a scaled parent does not distort the view.
  return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
  // Left-handed: the camera looks along +z of its own space, +x is screen-right.
  if (orthographic) {
    float h = orthographicSize, w = h * aspect();
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

vec3 Camera::WorldToViewportPoint(vec3 world) const {
  vec4 view = ViewMatrix() * vec4(world, 1);
  vec4 clip = ProjectionMatrix() * view;
  // In perspective, w is the distance ahead of the camera and is 0 for a point level with it; the
  // tiny divisor avoids dividing by zero.
  vec2 ndc = vec2(clip) / (clip.w != 0 ? clip.w : 1e-6f);
  return vec3(ndc * 0.5f + 0.5f, view.z);
}

vec3 Camera::ViewportToWorldPoint(vec3 viewport) const {
  vec2 ndc = vec2(viewport) * 2.f - 1.f;
  // With a field of view of 60 degrees, a point 10 units away sees a half height of 10 * tan(30°),
  // about 5.77.
  float halfHeight =
      orthographic ? orthographicSize : viewport.z * glm::tan(glm::radians(fieldOfView) * 0.5f);
  vec3 view(ndc.x * halfHeight * aspect(), ndc.y * halfHeight, viewport.z);
  return transform().Position() + transform().Rotation() * view;
}

vec3 Camera::WorldToScreenPoint(vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

vec3 Camera::ScreenToWorldPoint(vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

vec3 Camera::ScreenToViewportPoint(vec3 screen) const {
  return {screen.x / float(pixelWidth()), screen.y / float(pixelHeight()), screen.z};
}

vec3 Camera::ViewportToScreenPoint(vec3 viewport) const {
  return {viewport.x * float(pixelWidth()), viewport.y * float(pixelHeight()), viewport.z};
}

Ray Camera::ViewportPointToRay(vec3 viewport) const {
  // Two points one unit apart in depth give the direction for either projection; in orthographic
  // they differ in z alone, so the ray runs straight forward. It starts on the near plane, not at
  // the camera.
  vec3 from = ViewportToWorldPoint(vec3(vec2(viewport), nearClipPlane));
  vec3 to = ViewportToWorldPoint(vec3(vec2(viewport), nearClipPlane + 1));
  return {from, glm::normalize(to - from)};
}

}  // namespace engine
