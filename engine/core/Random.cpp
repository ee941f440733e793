#include "engine/core/Random.h"

#include <cstdio>

namespace engine {

namespace {
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Uniform in [0, bound) without modulo bias.
uint64_t Below(uint64_t bound) {
  // The largest multiple of bound that fits; draws at or above it are repeated, so each remainder
  // is equally likely. bound must not be 0.
  uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  uint64_t x;
  do x = Random::NextBits();
  while (x >= limit);
  return x % bound;
}
}  // namespace

void Random::InitState(uint64_t seed) {
  // SplitMix advances seed by reference, so the four words differ and the state cannot be all
  // zero, where the generator would stay stuck.
  for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Random::NextBits() {
  uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  int64_t span = static_cast<int64_t>(max) - min;
  if (span > 0) return static_cast<int>(min + static_cast<int64_t>(Below(span)));
  // Range(5, 2) has span -3, so Below(3) gives 0 to 2 and the result is 5, 4 or 3.
  return static_cast<int>(min - static_cast<int64_t>(Below(-span)));
}

float Random::Range(float min, float max) {
  // 24 random bits over 2^24 - 1 steps reach both ends.
  float u = static_cast<float>(NextBits() >> 40) / static_cast<float>((1 << 24) - 1);
  return min + (max - min) * u;
}

// Each axis is its own statement: the order in which a constructor's arguments are evaluated
// is the compiler's choice, and a seeded run must draw the same numbers everywhere.
vec2 Random::insideUnitCircle() {
  for (;;) {
    const float x = Range(-1.f, 1.f);
    const float y = Range(-1.f, 1.f);
    const vec2 p(x, y);
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

vec3 Random::insideUnitSphere() {
  for (;;) {
    const float x = Range(-1.f, 1.f);
    const float y = Range(-1.f, 1.f);
    const float z = Range(-1.f, 1.f);
    const vec3 p(x, y, z);
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

Guid Random::NewGuid() {
  Guid g{NextBits(), NextBits()};
  g.high = (g.high & ~0xF000ull) | 0x4000ull;                       // version 4
  g.low = (g.low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 1
  return g;
}

std::string Guid::ToString() const {
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                static_cast<unsigned>(low >> 48),
                static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
  return text;
}

}  // namespace engine
