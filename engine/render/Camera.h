// A camera of the scene: how it projects the world, the colour it clears to, and conversions
// between world, viewport and screen points. Viewport points run from (0, 0) at the bottom-left
// of the screen to (1, 1) at the top-right; screen points are the same in pixels; the z of
// either is the distance in front of the camera along its forward axis, in world units.
// The conversions need no window: a headless run uses the size it pretends the screen has.
#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/data/Reflection.h"
#include "engine/render/Listed.h"

namespace engine {

inline constexpr Color kSkyColor{0.62f, 0.82f, 0.95f, 1};

struct Ray {
  vec3 origin{0};
  vec3 direction{0, 0, 1};  // unit length
  vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Listed<Camera> {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 500;
  bool orthographic = false;
  float orthographicSize = 5;    // half the height seen, world units
  Color clearColor = kSkyColor;  // the sky; fog fades toward it
  bool clearColorBuffer = true;  // false: draw over what earlier cameras drew
  float depth = 0;               // cameras draw in order of depth, lower first
  uint32_t cullingMask = ~0u;    // layers this camera draws
  float fogStart = 40;           // fog begins this far away and is full at fogEnd
  float fogEnd = 160;

  void Fields(FieldVisitor& v);

  // The camera the game looks through: the enabled one tagged "MainCamera" of the lowest
  // depth; none when no camera carries the tag.
  static Camera* main();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  glm::mat4 ViewMatrix() const;  // world to the camera's space: x right, y up, z forward
  glm::mat4 ProjectionMatrix() const;

  vec3 WorldToViewportPoint(vec3 world) const;
  vec3 WorldToScreenPoint(vec3 world) const;
  vec3 ViewportToWorldPoint(vec3 viewport) const;
  vec3 ScreenToWorldPoint(vec3 screen) const;
  vec3 ScreenToViewportPoint(vec3 screen) const;
  vec3 ViewportToScreenPoint(vec3 viewport) const;
  Ray ViewportPointToRay(vec3 viewport) const;
  Ray ScreenPointToRay(vec3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
  }
};

}  // namespace engine
