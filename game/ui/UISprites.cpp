#include "game/ui/UISprites.h"

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"
#include "engine/render/Atlas.h"

using engine::vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPixel = 2.f / 60.f;  // a pixel of the sprite's cell in shape units
constexpr int kSamples = 4;           // per axis: edges are smoothed by 16 samples a pixel

// Shapes are tests of points in [-1, 1]², y up.
float Angle(vec2 p) { return std::atan2(p.y, p.x); }

bool Speaker(vec2 p) {
  bool box = p.x > -0.8f && p.x < -0.4f && std::abs(p.y) < 0.25f;
  // The half-height grows from 0.25 at x = -0.4 to 0.61 at x = 0.05.
  bool cone = p.x >= -0.4f && p.x < 0.05f && std::abs(p.y) < 0.25f + (p.x + 0.4f) * 0.8f;
  return box || cone;
}

bool Waves(vec2 p) {
  vec2 q = p - vec2(-0.05f, 0);
  float r = glm::length(q);
  bool inArc = q.x > 0 && std::abs(Angle(q)) < 0.85f;
  return inArc && ((r > 0.32f && r < 0.45f) || (r > 0.6f && r < 0.73f));
}

bool Cross(vec2 p) {
  // Taking abs folds the four arms into one quadrant, so a single diagonal band draws both
  // strokes.
  vec2 q = glm::abs(p - vec2(0.5f, 0));
  return std::max(q.x, q.y) < 0.3f && std::abs(q.x - q.y) < 0.15f;
}

// A stroke from a to b, `width` wide.
bool Stroke(vec2 p, vec2 a, vec2 b, float width) {
  vec2 ab = b - a;
  // The clamp rounds the stroke's ends; a and b must differ, or this divides by zero.
  float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
  return glm::length(p - (a + ab * t)) < width * 0.5f;
}

bool Phone(vec2 p) {
  vec2 q = glm::abs(p);
  bool outline = q.x < 0.34f && q.y < 0.62f && !(q.x < 0.2f && q.y < 0.46f);
  bool buzz =
      (q.x > 0.5f && q.x < 0.6f && q.y < 0.32f) || (q.x > 0.72f && q.x < 0.82f && q.y < 0.18f);
  return outline || buzz;
}

bool Gear(vec2 p) {
  float r = glm::length(p);
  if (r < 0.3f) return false;
  if (r < 0.66f) return true;
  const float tooth = 2 * kPi / 8;
  // fmod keeps the dividend's sign, so a full turn is added first. The result is the angle from
  // the nearest tooth's middle: at angle 0, pi/8 - pi/8 = 0.
  float a = std::fmod(Angle(p) + 2 * kPi + tooth / 2, tooth) - tooth / 2;
  return r < 0.95f && std::abs(a) * r < 0.17f;
}

bool ThickRing(vec2 p) {
  float r = glm::length(p);
  return r > 0.7f && r < 0.98f;
}

bool XMark(vec2 p) {
  return Stroke(p, {-0.55f, -0.55f}, {0.55f, 0.55f}, 0.3f) ||
         Stroke(p, {-0.55f, 0.55f}, {0.55f, -0.55f}, 0.3f);
}

bool Star(vec2 p) {
  // Five points: the rim runs straight from an outer point (radius 1) to an inner one (0.45).
  const float sector = 2 * kPi / 5;
  // Measured from the top point; 4 pi is ten whole sectors, so it only keeps the value positive.
  float a = std::fmod(Angle(p) - kPi / 2 + 4 * kPi, sector);
  float t = std::abs(a - sector / 2) / (sector / 2);  // 1 at a point, 0 between two
  vec2 outer(1, 0), inner(0.45f * std::cos(sector / 2), 0.45f * std::sin(sector / 2));
  vec2 edge = glm::normalize(outer - inner);
  vec2 q = glm::length(p) * vec2(std::cos((1 - t) * sector / 2), std::sin((1 - t) * sector / 2));
  // The cross product is positive on the centre's side of the edge.
  return (q.x - inner.x) * edge.y - (q.y - inner.y) * edge.x > 0;
}

// A lightning bolt: speed.
bool Bolt(vec2 p) {
  auto inside = [&](vec2 a, vec2 b, vec2 c) {
    auto side = [&](vec2 u, vec2 v) {
      return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
    };
    const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
  };
  return inside({0.25f, 0.95f}, {-0.55f, -0.1f}, {0.1f, -0.1f}) ||
         inside({0.25f, 0.95f}, {0.1f, -0.1f}, {-0.05f, 0.12f}) ||
         inside({-0.25f, -0.95f}, {0.55f, 0.1f}, {-0.1f, 0.1f}) ||
         inside({-0.25f, -0.95f}, {-0.1f, 0.1f}, {0.05f, -0.12f});
}

// A hand pointing up with its index finger, the fingertip at the top a little left of the
// middle; `grow` widens it, for its edge.
bool Hand(vec2 p, float grow) {
  auto rounded = [&](vec2 lo, vec2 hi, float r) {
    vec2 q = glm::max(glm::max(lo + r - p, p - (hi - r)), vec2(0));
    return glm::length(q) < r + grow;
  };
  return rounded({-0.3f, -0.1f}, {0.02f, 0.96f}, 0.16f) ||           // the index finger
         rounded({-0.42f, -0.9f}, {0.58f, 0.2f}, 0.28f) ||           // the fist
         Stroke(p, {0.5f, -0.3f}, {0.82f, 0.12f}, 0.3f + 2 * grow);  // the thumb
}

// The hand white with a dark edge, so it shows on any button.
engine::Color PointingHand(vec2 uv) {
  constexpr engine::Color kEdge{0.12f, 0.16f, 0.26f, 1};
  const vec2 centre = uv * 2.f - 1.f;
  float white = 0, edge = 0;
  for (int i = 0; i < kSamples; ++i)
    for (int j = 0; j < kSamples; ++j) {
      const vec2 p = centre + ((vec2(float(i), float(j)) + 0.5f) / float(kSamples) - 0.5f) * kPixel;
      if (Hand(p, 0))
        ++white;
      else if (Hand(p, 0.07f))
        ++edge;
    }
  const float covered = white + edge;
  if (covered == 0) return {1, 1, 1, 0};
  const float w = white / covered;
  return {w + (1 - w) * kEdge.r, w + (1 - w) * kEdge.g, w + (1 - w) * kEdge.b,
          covered / float(kSamples * kSamples)};
}

// Paints a shape white, its coverage of each pixel in alpha.
engine::SpritePainter Painter(auto shape) {
  return [shape](vec2 uv) {
    vec2 centre = uv * 2.f - 1.f;
    int inside = 0;
    for (int i = 0; i < kSamples; ++i)
      for (int j = 0; j < kSamples; ++j) {
        // Offsets are -0.375, -0.125, 0.125 and 0.375 of a pixel.
        vec2 offset = (vec2(float(i), float(j)) + 0.5f) / float(kSamples) - 0.5f;
        inside += shape(centre + offset * kPixel);
      }
    return engine::Color{1, 1, 1, float(inside) / float(kSamples * kSamples)};
  };
}

// A button's face in one colour: a disc, drawn sliced into a rounded box of any size.
engine::SpritePainter ButtonFace(engine::Color color) {
  auto disc = Painter([](vec2 p) { return glm::length(p) < 0.98f; });
  return [disc, color](vec2 uv) {
    engine::Color c = color;
    c.a *= disc(uv).a;
    return c;
  };
}

}  // namespace

void RegisterUISprites() {
  using engine::Atlas;
  Atlas::RegisterSprite("Gear", Painter(Gear));
  Atlas::RegisterSprite("SoundOn", Painter([](vec2 p) { return Speaker(p) || Waves(p); }));
  Atlas::RegisterSprite("SoundOff", Painter([](vec2 p) { return Speaker(p) || Cross(p); }));
  Atlas::RegisterSprite("VibrateOn", Painter(Phone));
  Atlas::RegisterSprite("VibrateOff", Painter([](vec2 p) {
                          return (Phone(p) && !Stroke(p, {-0.9f, 0.9f}, {0.9f, -0.9f}, 0.3f)) ||
                                 Stroke(p, {-0.8f, 0.8f}, {0.8f, -0.8f}, 0.12f);
                        }));
  Atlas::RegisterSprite("ThickRing", Painter(ThickRing));
  Atlas::RegisterSprite("Star", Painter(Star));
  Atlas::RegisterSprite("XMark", Painter(XMark));
  Atlas::RegisterSprite("Bolt", Painter(Bolt));
  Atlas::RegisterSprite("PointingHand", PointingHand);
  Atlas::RegisterSprite("ButtonGreen", ButtonFace({0.29f, 0.78f, 0.36f, 1}));
  Atlas::RegisterSprite("ButtonGrey", ButtonFace({0.62f, 0.66f, 0.72f, 1}));
}
