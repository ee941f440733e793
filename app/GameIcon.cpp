/*
 * Paints the icon from formulas alone. At gives the colour of one point in a unit square, laying
 * shapes over each other from back to front, and PaintGameIcon averages a 4 by 4 grid of such
 * points into each pixel. At knows nothing of pixels, so the same drawing serves any size.
 */
#include "app/GameIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

using engine::Color;
using engine::vec2;

namespace {

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

bool InEllipse(vec2 p, vec2 centre, vec2 radii) {
  vec2 d = (p - centre) / radii;
  return glm::dot(d, d) <= 1;
}

// The sign of side() tells on which side of an edge p lies; p is inside when no two signs differ.
// The corners may go either way round, and a point on an edge counts as inside.
bool InTriangle(vec2 p, vec2 a, vec2 b, vec2 c) {
  auto side = [](vec2 p, vec2 q, vec2 r) {
    return (p.x - r.x) * (q.y - r.y) - (q.x - r.x) * (p.y - r.y);
  };
  float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
  bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

// The colour at a point of the unit square (y down); alpha 0 outside the rounded square.
Color At(vec2 p) {
  constexpr float kCorner = 0.2f;
  // The nearest point of an inner square from 0.2 to 0.8: p = (0.05, 0.05) is 0.21 away from it
  // and cut off, p = (0.05, 0.5) only 0.15 and kept.
  vec2 inner = glm::clamp(p, vec2(kCorner), vec2(1 - kCorner));
  if (glm::length(p - inner) > kCorner) return {0, 0, 0, 0};

  const Color sky{0.42f, 0.84f, 0.88f, 1}, deep{0.04f, 0.33f, 0.58f, 1};
  Color colour = Mix(sky, deep, p.y);
  if (p.y > 0.84f + 0.025f * std::sin(p.x * 19.f)) colour = Mix(colour, sky, 0.45f);  // a wave

  const vec2 plate(0.5f, 0.52f);
  float fromPlate = glm::length(p - plate);
  if (fromPlate <= 0.36f) colour = {0.86f, 0.82f, 0.74f, 1};  // rim
  if (fromPlate <= 0.31f) colour = {0.99f, 0.97f, 0.91f, 1};

  const Color coral{0.98f, 0.42f, 0.22f, 1}, fin{0.93f, 0.30f, 0.16f, 1};
  // The fins come before the body, which then covers their roots.
  if (InTriangle(p, {0.60f, 0.52f}, {0.77f, 0.40f}, {0.77f, 0.64f})) colour = fin;  // tail
  if (InTriangle(p, {0.40f, 0.43f}, {0.52f, 0.33f}, {0.56f, 0.44f})) colour = fin;  // back fin
  if (InEllipse(p, {0.45f, 0.52f}, {0.20f, 0.105f})) colour = coral;
  if (InEllipse(p, {0.45f, 0.56f}, {0.15f, 0.04f})) colour = Mix(coral, {1, 0.8f, 0.6f, 1}, 0.5f);
  if (InEllipse(p, {0.33f, 0.50f}, {0.024f, 0.024f})) colour = {0.10f, 0.10f, 0.16f, 1};  // eye
  return colour;
}

}  // namespace

engine::Image PaintGameIcon(int size) {
  constexpr int kSamples = 4;  // per side of a pixel, for smooth edges
  engine::Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Color sum{0, 0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          vec2 p((float(x) + (float(sx) + 0.5f) / kSamples) / float(size),
                 (float(y) + (float(sy) + 0.5f) / kSamples) / float(size));
          Color c = At(p);
          sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
        }
      float alpha = sum.a / (kSamples * kSamples);
      // A pixel with 4 of its 16 samples inside gets alpha 0.25 and the mean colour of those 4,
      // with no black from the rest. The floor avoids 0 / 0 where no sample is inside.
      float cover = std::max(sum.a, 1e-6f);  // colours were weighted by their alpha
      image.Set(x, y, {sum.r / cover, sum.g / cover, sum.b / cover, alpha});
    }
  return image;
}
