// An axis-aligned rectangle of the interface, from its lower-left to its upper-right corner.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Rect {
  vec2 min{0};
  vec2 max{0};

  vec2 size() const { return max - min; }
  vec2 center() const { return (min + max) * 0.5f; }
  // Edges included.
  bool Contains(vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
