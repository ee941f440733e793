// Where a text stands relative to its point: a corner, an edge's middle or the centre.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

enum class TextAnchor : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
constexpr auto EnumNames(TextAnchor) {
  return std::array{"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                    "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}

}  // namespace engine
