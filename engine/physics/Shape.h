// World-space collision shapes and the exact tests between them that physics and navigation
// share: overlap, the push that separates a round shape from another, and ray hits.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct Aabb {
  vec3 min{0}, max{0};
  bool Overlaps(const Aabb& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) &&
           glm::all(glm::lessThanEqual(other.min, max));
  }
};

// A round shape (all points within `radius` of the segment a-b: a sphere when a == b, else a
// capsule) or an oriented box (centre `a`, unit axes as the columns of `axes`, `half` extents).
struct Shape {
  enum class Kind : uint8_t { kRound, kBox };

  static Shape Sphere(vec3 centre, float radius) { return Capsule(centre, centre, radius); }
  static Shape Capsule(vec3 a, vec3 b, float radius);
  static Shape Box(vec3 centre, const glm::mat3& axes, vec3 half);

  bool IsBox() const { return kind == Kind::kBox; }
  Aabb Bounds() const {
    if (!IsBox()) return {glm::min(a, b) - radius, glm::max(a, b) + radius};
    vec3 reach =
        glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {a - reach, a + reach};
  }
  Shape Moved(vec3 offset) const;

  Kind kind = Kind::kRound;
  vec3 a{0}, b{0};
  float radius = 0;
  glm::mat3 axes{1};
  vec3 half{0};
};

// Moving the round shape by normal * depth separates it from the other one, which it touches
// at `point` then (on the other's surface).
struct Penetration {
  vec3 normal{0, 1, 0};
  float depth = 0;
  vec3 point{0};
};

struct RayHit {
  float distance = 0;
  vec3 normal{0};
};

bool Overlap(const Shape& s, const Shape& t);
// False when they do not overlap. `round` must be a round shape.
bool Penetrate(const Shape& round, const Shape& other, Penetration& out);
// The first hit within maxDistance along the unit `direction`; a ray that starts inside the
// shape does not hit it.
bool Raycast(const Shape& shape, vec3 origin, vec3 direction, float maxDistance, RayHit& hit);

inline bool IsFinite(vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace engine
