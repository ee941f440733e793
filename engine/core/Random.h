// The game's one random generator (xoshiro256**), seeded once per run (--seed).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct Guid {
  uint64_t high = 0, low = 0;
  std::string ToString() const;  // 32 lower-case hex digits in 8-4-4-4-12 groups
  bool operator==(const Guid&) const = default;
};

class Random {
 public:
  static void InitState(uint64_t seed);
  // A whole number in [min, max): the upper bound is excluded. With min > max the draw is in
  // (max, min], and min == max gives min.
  static int Range(int min, int max);
  // A number in [min, max], both bounds included (either order).
  static float Range(float min, float max);
  static float value() { return Range(0.f, 1.f); }
  // A point in the unit disc or ball, its axes drawn x, then y, then z.
  static vec2 insideUnitCircle();
  static vec3 insideUnitSphere();
  // A random 128-bit identifier in the layout of a version-4 UUID.
  static Guid NewGuid();
  static uint64_t NextBits();

 private:
  static inline uint64_t s_[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull,
                                  0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};
};

}  // namespace engine
