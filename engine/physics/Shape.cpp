/*
 * Tests shapes against each other and against rays, where a shape is either a box or a segment a-b
 * with a radius around it. Overlap and Penetrate reduce a pair to its closest points, on two
 * segments or on a segment and a box, and compare their distance with the radii; two boxes are
 * tested along separating axes instead. Raycast splits a round shape into two end spheres and a
 * cylinder side, and clips the ray against a box's faces. Box work mostly happens in the box's own
 * frame, and no state is kept between calls.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Guards divisions. In the segment code it is compared with squared lengths, so a segment shorter
// than about 3e-5 counts as a point.
constexpr float kTiny = 1e-9f;

// Parameters s, t in [0, 1] of the closest points p0 + s (p1 - p0) and q0 + t (q1 - q0).
void ClosestOnSegments(vec3 p0, vec3 p1, vec3 q0, vec3 q1, float& s, float& t) {
  vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  if (a <= kTiny && e <= kTiny) {
    s = t = 0;
    return;
  }
  if (a <= kTiny) {
    s = 0;
    t = std::clamp(f / e, 0.f, 1.f);
    return;
  }
  float c = glm::dot(d1, r);
  if (e <= kTiny) {
    t = 0;
    s = std::clamp(-c / a, 0.f, 1.f);
    return;
  }
  float b = glm::dot(d1, d2);
  float denominator = a * e - b * b;
  // Parallel segments have no single closest pair, so s starts at 0 and the steps below settle t
  // and then s.
  s = denominator > kTiny ? std::clamp((b * f - c * e) / denominator, 0.f, 1.f) : 0.f;
  t = (b * s + f) / e;
  // The s above suits an unclamped t, so once t is held at an end, s is solved again for that end.
  // With p from (0,0,0) to (4,0,0) and q from (1,1,0) to (3,1,0), s = 0 gives t = -0.5; t becomes
  // 0 and s becomes 4/16 = 0.25, the point (1,0,0).
  if (t < 0) {
    t = 0;
    s = std::clamp(-c / a, 0.f, 1.f);
  } else if (t > 1) {
    t = 1;
    s = std::clamp((b - c) / a, 0.f, 1.f);
  }
}

float SquaredOutside(vec3 p, vec3 half) {
  vec3 outside = glm::max(glm::abs(p) - half, vec3(0));
  return glm::dot(outside, outside);
}

// The parameter t in [0, 1] of the point of p + t d nearest to the box [-half, half]. The
// squared distance is convex and quadratic between the moments the segment crosses a face
// plane, so the minimum of each piece is exact.
float SegmentBoxParameter(vec3 p, vec3 d, vec3 half) {
  // Two ends plus at most two face crossings on each of three axes fill the eight places.
  float cuts[8] = {0, 1};
  int n = 2;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) <= kTiny) continue;
    for (float side : {-half[i], half[i]}) {
      float t = (side - p[i]) / d[i];
      if (t > 0 && t < 1) cuts[n++] = t;
    }
  }
  for (int k = 1; k < n; ++k)  // insertion sort: at most eight
    for (int m = k; m > 0 && cuts[m] < cuts[m - 1]; --m) std::swap(cuts[m], cuts[m - 1]);
  float best = 0, bestDistance = std::numeric_limits<float>::max();
  for (int k = 0; k + 1 < n; ++k) {
    float t0 = cuts[k], t1 = cuts[k + 1];
    // No face plane is crossed within a piece, so its midpoint tells which faces the whole piece
    // lies outside.
    float mid = 0.5f * (t0 + t1);
    float a = 0, b = 0;  // the piece is a t^2 + b t + const
    for (int i = 0; i < 3; ++i) {
      float x = p[i] + mid * d[i];
      if (x > half[i] || x < -half[i]) {
        float face = x > half[i] ? half[i] : -half[i];
        a += d[i] * d[i];
        b += 2 * d[i] * (p[i] - face);
      }
    }
    // With a near zero the distance hardly changes along the piece, so the midpoint serves.
    // Otherwise this is the parabola's lowest point: for p.x = 3, d.x = -4, half 1, the first
    // piece has a = 16, b = -16 and t = 0.5, where x reaches the face at 1.
    float t = a > kTiny ? std::clamp(-b / (2 * a), t0, t1) : mid;
    float distance = SquaredOutside(p + t * d, half);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = t;
    }
  }
  return best;
}

// Closest points of a round shape's segment (`onSegment`) and a box (`onBox`), world space.
void ClosestSegmentBox(const Shape& round, const Shape& box, vec3& onSegment, vec3& onBox) {
  // The transpose undoes the rotation only while the axes are orthonormal.
  glm::mat3 toLocal = glm::transpose(box.axes);
  vec3 p = toLocal * (round.a - box.a);
  vec3 d = toLocal * (round.b - round.a);
  vec3 local = p + SegmentBoxParameter(p, d, box.half) * d;
  onSegment = box.a + box.axes * local;
  onBox = box.a + box.axes * glm::clamp(local, -box.half, box.half);
}

// Boxes are apart exactly when some face normal or cross product of edges separates their
// projections; touching counts as overlap. The axes need no normalising, since both sides of the
// comparison scale with their length.
bool BoxesOverlap(const Shape& s, const Shape& t) {
  vec3 between = t.a - s.a;
  auto separatedAlong = [&](vec3 axis) {
    if (glm::dot(axis, axis) < 1e-8f) return false;  // parallel edges: covered by face axes
    float reach = 0;
    for (int i = 0; i < 3; ++i)
      reach += s.half[i] * std::abs(glm::dot(axis, s.axes[i])) +
               t.half[i] * std::abs(glm::dot(axis, t.axes[i]));
    return std::abs(glm::dot(between, axis)) > reach;
  };
  for (int i = 0; i < 3; ++i)
    if (separatedAlong(s.axes[i]) || separatedAlong(t.axes[i])) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (separatedAlong(glm::cross(s.axes[i], t.axes[j]))) return false;
  return true;
}

// First hit of a ray from outside a sphere; false when it misses within maxDistance.
bool RaySphere(vec3 origin, vec3 direction, vec3 centre, float radius, float maxDistance,
               RayHit& hit) {
  // Solves t^2 + 2bt + c = 0, which needs a direction of unit length. From (-5,0,0) along +x to a
  // unit sphere at the origin, b = -5, c = 24 and t = 5 - 1 = 4.
  vec3 m = origin - centre;
  float b = glm::dot(m, direction);
  float c = glm::dot(m, m) - radius * radius;
  float discriminant = b * b - c;
  if (b > 0 || discriminant < 0) return false;
  float t = std::max(-b - std::sqrt(discriminant), 0.f);
  if (t > maxDistance) return false;
  hit = {t, glm::normalize(origin + t * direction - centre)};
  return true;
}

// First hit of a ray from outside on the side of the cylinder around segment a-b.
bool RayCylinder(vec3 origin, vec3 direction, vec3 a, vec3 b, float radius, float maxDistance,
                 RayHit& hit) {
  vec3 axis = b - a;
  float length = glm::length(axis);
  if (length <= kTiny) return false;
  axis /= length;
  // Dropping the parts along the axis leaves a ray against a circle. The shortened direction is no
  // longer of unit length, hence the division by qa.
  vec3 m = origin - a;
  vec3 mAcross = m - glm::dot(m, axis) * axis;
  vec3 dAcross = direction - glm::dot(direction, axis) * axis;
  float qa = glm::dot(dAcross, dAcross);
  if (qa <= kTiny) return false;  // parallel to the axis: only the caps can be hit
  float qb = glm::dot(mAcross, dAcross);
  float qc = glm::dot(mAcross, mAcross) - radius * radius;
  float discriminant = qb * qb - qa * qc;
  if (qb > 0 || discriminant < 0) return false;
  float t = std::max((-qb - std::sqrt(discriminant)) / qa, 0.f);
  // Hits past either end belong to the end spheres. This also rejects an origin inside the endless
  // cylinder but beyond the segment, whose t is clamped to 0.
  float along = glm::dot(m + t * direction, axis);
  if (t > maxDistance || along < 0 || along > length) return false;
  hit = {t, glm::normalize(mAcross + t * dAcross)};
  return true;
}

bool RayRound(const Shape& round, vec3 origin, vec3 direction, float maxDistance, RayHit& hit) {
  float s, t;
  // The origin passed twice makes a segment of no length, so s is the point of the core nearest to
  // it.
  ClosestOnSegments(round.a, round.b, origin, origin, s, t);
  vec3 nearest = round.a + s * (round.b - round.a);
  if (glm::distance(origin, nearest) <= round.radius) return false;  // starts inside
  bool found = false;
  RayHit part;
  float reach = maxDistance;
  // Shrinking reach lets a later part replace the hit only when it is no farther, so the order of
  // the three tests does not matter.
  auto keep = [&](bool hitPart) {
    if (hitPart && part.distance <= reach) {
      hit = part;
      reach = part.distance;
      found = true;
    }
  };
  keep(RaySphere(origin, direction, round.a, round.radius, reach, part));
  keep(RaySphere(origin, direction, round.b, round.radius, reach, part));
  keep(RayCylinder(origin, direction, round.a, round.b, round.radius, reach, part));
  return found;
}

bool RayBox(const Shape& box, vec3 origin, vec3 direction, float maxDistance, RayHit& hit) {
  glm::mat3 toLocal = glm::transpose(box.axes);
  vec3 o = toLocal * (origin - box.a);
  vec3 d = toLocal * direction;
  if (glm::all(glm::lessThanEqual(glm::abs(o), box.half))) return false;  // starts inside
  float enter = 0, leave = maxDistance;
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) <= kTiny) {
      if (std::abs(o[i]) > box.half[i]) return false;
      continue;
    }
    float t0 = (-box.half[i] - o[i]) / d[i];
    float t1 = (box.half[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      enterAxis = i;
    }
    // leave starts at maxDistance and enter at 0, so a box out of range or behind the origin ends
    // with enter past leave.
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  if (enterAxis < 0) return false;
  // The face entered last is the one hit, and its normal opposes the ray: moving towards +x gives
  // -x.
  hit = {enter, box.axes[enterAxis] * (d[enterAxis] > 0 ? -1.f : 1.f)};
  return true;
}

}  // namespace

// Equal a and b make a sphere.
Shape Shape::Capsule(vec3 a, vec3 b, float radius) {
  Shape s;
  s.a = a;
  s.b = b;
  s.radius = radius;
  return s;
}

Shape Shape::Box(vec3 centre, const glm::mat3& axes, vec3 half) {
  Shape s;
  s.kind = Kind::kBox;
  // Both ends hold the centre, so Moved can shift any kind of shape alike.
  s.a = s.b = centre;
  s.axes = axes;
  s.half = half;
  return s;
}

Shape Shape::Moved(vec3 offset) const {
  Shape moved = *this;
  moved.a += offset;
  moved.b += offset;
  return moved;
}

bool Overlap(const Shape& s, const Shape& t) {
  if (s.IsBox() && t.IsBox()) return BoxesOverlap(s, t);
  // Swaps the two so that the round shape comes first; two boxes have already returned, so this
  // recurses once.
  if (s.IsBox()) return Overlap(t, s);
  if (t.IsBox()) {
    vec3 onSegment, onBox;
    ClosestSegmentBox(s, t, onSegment, onBox);
    return glm::distance(onSegment, onBox) <= s.radius;
  }
  float u, v;
  ClosestOnSegments(s.a, s.b, t.a, t.b, u, v);
  vec3 p = s.a + u * (s.b - s.a), q = t.a + v * (t.b - t.a);
  float reach = s.radius + t.radius;
  return glm::dot(p - q, p - q) <= reach * reach;
}

// The first shape must be round. The normal points from other towards it, and out is untouched on
// false; mere touching is false here, unlike in Overlap. Unit spheres at heights 1.5 and 0 give
// normal up, depth 2 - 1.5 = 0.5 and the point at height 1 on the lower one.
bool Penetrate(const Shape& round, const Shape& other, Penetration& out) {
  vec3 p, q;
  float reach = round.radius;
  if (other.IsBox()) {
    ClosestSegmentBox(round, other, p, q);
  } else {
    float u, v;
    ClosestOnSegments(round.a, round.b, other.a, other.b, u, v);
    p = round.a + u * (round.b - round.a);
    q = other.a + v * (other.b - other.a);
    reach += other.radius;
  }
  vec3 apart = p - q;
  float distance = glm::length(apart);
  if (distance >= reach) return false;
  const float otherRadius = other.IsBox() ? 0 : other.radius;
  // Closer than this, the difference is too short to give a dependable direction.
  if (distance > 1e-6f) {
    vec3 normal = apart / distance;
    out = {normal, reach - distance, q + normal * otherRadius};
    return true;
  }
  if (!other.IsBox()) {  // the cores touch: push up, the likeliest way out of a pile
    out = {kUp, reach, q + kUp * otherRadius};
    return true;
  }
  // The segment passes through the box: leave by the nearest face.
  vec3 local = glm::transpose(other.axes) * (p - other.a);
  // Distance to the nearer face on each axis: half (2,1,3) and local (1.5,0,0) leave (0.5,1,3), so
  // the normal is the box's +x axis and the depth 0.5 plus the radius.
  vec3 room = other.half - glm::abs(local);
  int axis = room.x < room.y ? (room.x < room.z ? 0 : 2) : (room.y < room.z ? 1 : 2);
  vec3 normal = other.axes[axis] * (local[axis] < 0 ? -1.f : 1.f);
  out = {normal, room[axis] + reach, p + normal * room[axis]};
  return true;
}

// Direction must have unit length for distances to be true. A ray starting inside the shape misses
// it, and hit is written only on success.
bool Raycast(const Shape& shape, vec3 origin, vec3 direction, float maxDistance, RayHit& hit) {
  return shape.IsBox() ? RayBox(shape, origin, direction, maxDistance, hit)
                       : RayRound(shape, origin, direction, maxDistance, hit);
}

}  // namespace engine
