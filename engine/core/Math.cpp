/*
 * Converts rotations to Euler angles, builds them from directions, and steps rotations and points
 * toward a target without overshooting. Degenerate input gets a fixed answer instead of a division
 * by zero.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

namespace {
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.f);
  // fmod keeps the sign, so -90 becomes 270; a tiny negative plus 360 can round to 360 itself,
  // hence the last test.
  if (d < 0) d += 360.f;
  return d >= 360.f ? 0.f : d;
}
}  // namespace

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

quat math_detail::LookRotationAny(vec3 forward, vec3 up) {
  const float squared = glm::dot(forward, forward);
  if (squared < 1e-12f) return quat(1, 0, 0, 0);
  vec3 f = forward / std::sqrt(squared);
  vec3 r = glm::cross(up, f);
  // When up is parallel to forward the cross product vanishes, so an axis well away from forward
  // stands in.
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f);
  r = glm::normalize(r);
  vec3 u = glm::cross(f, r);
  return glm::quat_cast(glm::mat3(r, u, f));
}

float Angle(quat a, quat b) {
  // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from leaving
  // acos's domain.
  float d = glm::min(glm::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
  return glm::degrees(2.f * std::acos(d));
}

quat RotateTowards(quat from, quat to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle <= maxDegrees || angle < 1e-4f) return to;
  // With 90 degrees to go and 30 allowed, this goes a third of the way.
  return glm::slerp(from, to, maxDegrees / angle);
}

vec3 MoveTowards(vec3 current, vec3 target, float maxDistance) {
  vec3 delta = target - current;
  float distance = glm::length(delta);
  if (distance <= maxDistance || distance < 1e-9f) return target;
  return current + delta / distance * maxDistance;
}

}  // namespace engine
