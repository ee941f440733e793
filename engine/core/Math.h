// Math helpers on glm with the engine's conventions: +X right, +Y up, +Z forward
// (left-handed, as seen on screen); Euler angles in degrees applied Z, then X, then Y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr vec3 kRight{1, 0, 0};
inline constexpr vec3 kUp{0, 1, 0};
inline constexpr vec3 kForward{0, 0, 1};

// Rotation from Euler degrees (x pitch, y yaw, z roll), applied roll, pitch, then yaw.
quat Euler(vec3 degrees);
inline quat Euler(float x, float y, float z) { return Euler(vec3(x, y, z)); }
// Euler degrees of a rotation, each in [0, 360).
vec3 EulerAngles(quat rotation);
// The rotation whose forward axis is `forward` and whose up axis leans toward `up`.
quat LookRotation(vec3 forward, vec3 up = kUp);
// Rotates `from` toward `to` by at most `maxDegrees`.
quat RotateTowards(quat from, quat to, float maxDegrees);
float Angle(quat a, quat b);
// Normalised linear interpolation from `from` to `to` at `t` (0 to 1) the short way round, as
// the game's flights turn what they carry.
inline quat Nlerp(quat from, quat to, float t) {
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(glm::lerp(from, to, t));
}

inline float MoveTowards(float current, float target, float maxDelta) {
  if (glm::abs(target - current) <= maxDelta) return target;
  return current + glm::sign(target - current) * maxDelta;
}
vec3 MoveTowards(vec3 current, vec3 target, float maxDistance);

// The point at `t` (0 to 1) of the quadratic Bezier arc from `start` through `control` to
// `target`: the flights of dives, caught fish and piled items all follow one.
inline vec3 QuadraticBezier(vec3 start, vec3 control, vec3 target, float t) {
  return glm::mix(glm::mix(start, control, t), glm::mix(control, target, t), t);
}

}  // namespace engine
