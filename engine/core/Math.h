// Math helpers on glm with the engine's conventions: +X right, +Y up, +Z forward
// (left-handed, as seen on screen); Euler angles in degrees applied Z, then X, then Y.
#pragma once

#include <cmath>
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

namespace math_detail {
// The cosine and sine of half a turn; no turn, the commonest in clips, costs nothing.
struct HalfTurn {
  explicit HalfTurn(float radians) {
    if (radians == 0) return;
    c = std::cos(0.5f * radians);
    s = std::sin(0.5f * radians);
  }
  float c = 1, s = 0;
};
quat LookRotationAny(vec3 forward, vec3 up);
}  // namespace math_detail

// Inline, like LookRotation, since both run for many objects every frame: a rotation returned
// across a call is stored and read back in halves, a stall that costs more than the sum.
//
// Rotation from Euler degrees (x pitch, y yaw, z roll), applied roll, pitch, then yaw.
inline quat Euler(vec3 degrees) {
  // Ry * Rx * Rz multiplied out.
  const vec3 r = glm::radians(degrees);
  const math_detail::HalfTurn x(r.x), y(r.y), z(r.z);
  return {y.c * x.c * z.c + y.s * x.s * z.s, y.c * x.s * z.c + y.s * x.c * z.s,
          y.s * x.c * z.c - y.c * x.s * z.s, y.c * x.c * z.s - y.s * x.s * z.c};
}
inline quat Euler(float x, float y, float z) { return Euler(vec3(x, y, z)); }
// Euler degrees of a rotation, each in [0, 360).
vec3 EulerAngles(quat rotation);
// The rotation whose forward axis is `forward` and whose up axis leans toward `up`.
inline quat LookRotation(vec3 forward, vec3 up = kUp) {
  const float squared = glm::dot(forward, forward);
  const float level = forward.x * forward.x + forward.z * forward.z;
  if (up != kUp || squared < 1e-12f || level < 1e-12f * squared)
    return math_detail::LookRotationAny(forward, up);
  // Upright, the commonest case: a yaw, then a pitch, each as half-angle cosine and sine got
  // from the directions themselves (normalize(1 + cos a, sin a) is (cos a/2, sin a/2)).
  const float length = std::sqrt(squared), across = std::sqrt(level);
  // across + z without cancellation when the look is backwards (x^2 / (across - z)).
  const float a =
      forward.z >= 0 ? across + forward.z : forward.x * forward.x / (across - forward.z);
  const vec2 half(a, forward.x);  // none when straight back: half a turn
  const vec2 yaw = half != vec2(0) ? glm::normalize(half) : vec2(0, 1);
  const vec2 pitch = glm::normalize(vec2(length + across, -forward.y));
  return {yaw.x * pitch.x, yaw.x * pitch.y, yaw.y * pitch.x, -yaw.y * pitch.y};
}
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
