// An axis-aligned box in world space: a renderer's bounds.
#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  vec3 center{0};
  vec3 extents{0};  // half the size

  vec3 size() const { return extents * 2.f; }
  vec3 min() const { return center - extents; }
  vec3 max() const { return center + extents; }

  static Bounds FromMinMax(vec3 lo, vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  // The box around this one after `m` moves, turns and scales it.
  Bounds Transformed(const glm::mat4& m) const {
    vec3 c(m * vec4(center, 1));
    glm::mat3 a(m);
    vec3 e = glm::abs(a[0]) * extents.x + glm::abs(a[1]) * extents.y + glm::abs(a[2]) * extents.z;
    return {c, e};
  }
};

}  // namespace engine
