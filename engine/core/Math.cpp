#include "engine/core/Math.h"

#include <cmath>

namespace engine {

namespace {
// The cosine and sine of half a turn; no turn, the commonest in clips, costs nothing.
struct HalfTurn {
  explicit HalfTurn(float radians) {
    if (radians == 0) return;
    c = std::cos(0.5f * radians);
    s = std::sin(0.5f * radians);
  }
  float c = 1, s = 0;
};

float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d < 0) d += 360.f;
  return d >= 360.f ? 0.f : d;
}
}  // namespace

quat Euler(vec3 degrees) {
  // Ry * Rx * Rz multiplied out.
  const vec3 r = glm::radians(degrees);
  const HalfTurn x(r.x), y(r.y), z(r.z);
  return {y.c * x.c * z.c + y.s * x.s * z.s, y.c * x.s * z.c + y.s * x.c * z.s,
          y.s * x.c * z.c - y.c * x.s * z.s, y.c * x.c * z.s - y.s * x.s * z.c};
}

vec3 EulerAngles(quat q) {
  // Inverse of Euler(): R = Ry * Rx * Rz, so m[2][1] (row 1 of the forward column) = -sin(x).
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  float sx = glm::clamp(-m[2][1], -1.f, 1.f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: fold roll into yaw
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

quat LookRotation(vec3 forward, vec3 up) {
  const float squared = glm::dot(forward, forward);
  if (squared < 1e-12f) return quat(1, 0, 0, 0);
  const float level = forward.x * forward.x + forward.z * forward.z;
  if (up == kUp && level >= 1e-12f * squared) {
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
  vec3 f = forward / std::sqrt(squared);
  vec3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f);
  r = glm::normalize(r);
  vec3 u = glm::cross(f, r);
  return glm::quat_cast(glm::mat3(r, u, f));
}

float Angle(quat a, quat b) {
  float d = glm::min(glm::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
  return glm::degrees(2.f * std::acos(d));
}

quat RotateTowards(quat from, quat to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle <= maxDegrees || angle < 1e-4f) return to;
  return glm::slerp(from, to, maxDegrees / angle);
}

vec3 MoveTowards(vec3 current, vec3 target, float maxDistance) {
  vec3 delta = target - current;
  float distance = glm::length(delta);
  if (distance <= maxDistance || distance < 1e-9f) return target;
  return current + delta / distance * maxDistance;
}

}  // namespace engine
