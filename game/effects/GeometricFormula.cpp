/*
 * Evaluates Bezier arcs, derives smooth handles for a list of waypoints, and converts world or
 * screen points to offsets from a rectangle's middle. The conversions read the current main camera
 * and screen size, so their results hold only while those stay the same.
 */
#include "game/effects/GeometricFormula.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

constexpr float kTiny = 0.00001f;

// The unit direction of `v` and its length; no direction for a length within kTiny.
vec3 Direction(vec3 v, float& length) {
  // Coinciding points would otherwise divide by zero; the zero vector makes their handles fall
  // onto the point itself.
  length = glm::length(v);
  return length > kTiny ? v / length : vec3(0);
}

}  // namespace

void GeometricFormula::Fields(FieldVisitor& v) { v.Field("handlerPerc", handlerPerc); }

vec3 GeometricFormula::BezierFromula(vec3 p0, vec3 p1, vec3 p2, float t) {
  return QuadraticBezier(p0, p1, p2, std::clamp(t, 0.f, 1.f));
}

// Blending the arcs over p0, p1, p2 and p1, p2, p3 by the same t yields the cubic, which starts at
// p0 and ends at p3.
vec3 GeometricFormula::BezierFromula(vec3 p0, vec3 p1, vec3 p2, vec3 p3, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return glm::mix(QuadraticBezier(p0, p1, p2, t), QuadraticBezier(p1, p2, p3, t), t);
}

std::vector<BezierClass> GeometricFormula::BezierList_MakeHandler(
    std::span<const vec3> points) const {
  std::vector<BezierClass> handles(points.size());
  // A lone point has no neighbour to take a direction from, so its handles stay zero.
  if (points.size() < 2) {
    if (!points.empty()) handles[0].points[1] = points[0];
    return handles;
  }
  const size_t last = points.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    const vec3 p = points[i];
    // Past either end the path goes on straight.
    const vec3 prev = i == 0 ? 2.f * points[0] - points[1] : points[i - 1];
    const vec3 next = i == last ? 2.f * points[last] - points[last - 1] : points[i + 1];
    float dn = 0, dp = 0, tangentLength = 0;
    const vec3 un = Direction(next - p, dn);
    const vec3 up = Direction(p - prev, dp);
    // Averages the unit directions in and out, so a longer neighbouring segment does not pull the
    // tangent its way. For (0,0,0), (10,0,0), (10,0,10) the middle tangent is about (0.71,0,0.71),
    // and at 0.3 its handles lie 3 units away, near (7.9,0,-2.1) and (12.1,0,2.1). An exact
    // reversal cancels to zero, leaving both handles on the point.
    const vec3 tangent = Direction((un + up) / 2.f, tangentLength);
    BezierClass& entry = handles[i];
    if (i > 0) entry.points[0] = p - tangent * dp * handlerPerc;
    entry.points[1] = p;
    if (i < last) entry.points[2] = p + tangent * dn * handlerPerc;
  }
  return handles;
}

// Viewport 0.75 across a rectangle 400 wide gives 300 - 200 = 100. Without a main camera the
// result is zero, the same as the middle.
vec3 GeometricFormula::WorldToScreen(vec3 position, const Rect& rect) {
  const Camera* camera = Camera::main();
  if (!camera) return vec3(0);
  const vec3 v = camera->WorldToViewportPoint(position);
  const vec2 size = rect.size();
  return {v.x * size.x - size.x / 2, v.y * size.y - size.y / 2, 0};
}

vec3 GeometricFormula::ScreenToViewPort_anchorPosition(const Rect& fullScreenRect, vec3 screenPos) {
  const vec2 size = fullScreenRect.size();
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  // A canvas that keeps the screen's shape scales both axes alike.
  return {screenPos.x * size.y / height - size.x / 2, screenPos.y * size.x / width - size.y / 2,
          screenPos.z};
}
