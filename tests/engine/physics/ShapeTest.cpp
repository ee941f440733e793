/*
 * Tests the geometry routines Overlap, Penetrate and Raycast directly on Shape values, without a
 * world or physics scene. Tables with hand-computed distances cover touching, near-miss and inside
 * cases. Two random tests compare Overlap with independent methods: capsule against box is checked
 * by sampling the segment, and box against box by testing edges as capsules of radius zero. The
 * second relies on the capsule test that the first one verifies, so a capsule fault can show up in
 * both.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/physics/Shape.h"

using namespace engine;

namespace {

// The columns of this matrix are the box's axes in world space; the sampling test relies on that
// when it transposes them.
glm::mat3 Turned(vec3 degrees) { return glm::mat3_cast(Euler(degrees)); }
Shape Cube(vec3 centre, vec3 degrees = vec3(0), vec3 half = vec3(1)) {
  return Shape::Box(centre, Turned(degrees), half);
}

// Each test makes its own instance with the same seed, so the shapes do not depend on which tests
// ran before.
struct RandomShapes {
  std::mt19937 random{11};
  float Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  }
  vec3 Point(float reach) {
    return {Uniform(-reach, reach), Uniform(-reach, reach), Uniform(-reach, reach)};
  }
  Shape Box() {
    return Cube(Point(2), {Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)},
                {Uniform(0.1f, 1.5f), Uniform(0.1f, 1.5f), Uniform(0.1f, 1.5f)});
  }
};

TEST(ShapeTest, OverlapsOfRoundShapesAndBoxes) {
  const float hair = 1e-4f;
  // The turned cube's corner reaches sqrt(2) = 1.414, so a sphere centred at 1.8 is 0.386 away:
  // radius 0.35 misses and 0.4 hits. For two boxes, the diagonal reach is 1.414 + 1 = 2.414;
  // centres 3.11 apart (2.2, 2.2) stay clear and 2.26 apart (1.6, 1.6) overlap.
  struct Case {
    const char* what;
    Shape a, b;
    bool overlap;
  } cases[] = {
      {"spheres touching", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({2, 0, 0}, 1), true},
      {"spheres a hair apart", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({2 + hair, 0, 0}, 1),
       false},
      {"sphere at a capsule's side", Shape::Sphere({0.9f, 1, 0}, 0.5f),
       Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f), true},
      {"sphere past a capsule's cap", Shape::Sphere({0, 3.1f, 0}, 0.5f),
       Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f), false},
      {"crossed capsules just touching", Shape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.3f),
       Shape::Capsule({0, 0.59f, -2}, {0, 0.59f, 2}, 0.3f), true},
      {"crossed capsules just apart", Shape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.3f),
       Shape::Capsule({0, 0.61f, -2}, {0, 0.61f, 2}, 0.3f), false},
      // 0.3 from the edge x = y = 1 along the diagonal: 0.424 away.
      {"capsule along a box edge, within", Shape::Capsule({1.3f, 1.3f, -3}, {1.3f, 1.3f, 3}, 0.45f),
       Cube({0, 0, 0}), true},
      {"capsule along a box edge, beyond", Shape::Capsule({1.3f, 1.3f, -3}, {1.3f, 1.3f, 3}, 0.4f),
       Cube({0, 0, 0}), false},
      {"capsule through a box", Shape::Capsule({-3, 0, 0}, {3, 0, 0}, 0.1f), Cube({0, 0, 0}), true},
      {"sphere off a turned box's corner", Shape::Sphere({1.8f, 0, 0}, 0.35f),
       Cube({0, 0, 0}, {0, 45, 0}), false},
      {"sphere at a turned box's corner", Shape::Sphere({1.8f, 0, 0}, 0.4f),
       Cube({0, 0, 0}, {0, 45, 0}), true},
      // Their bounds overlap, but a face of the turned box keeps them apart.
      {"turned box beside a corner", Cube({0, 0, 0}), Cube({2.2f, 0, 2.2f}, {0, 45, 0}), false},
      {"turned box into a corner", Cube({0, 0, 0}), Cube({1.6f, 0, 1.6f}, {0, 45, 0}), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Overlap(c.a, c.b), c.overlap) << c.what;
    // The result must not depend on argument order, which matters for pairs of different kinds
    // such as a sphere and a capsule.
    EXPECT_EQ(Overlap(c.b, c.a), c.overlap) << c.what << ", swapped";
  }
}

// The exact segment-to-box distance against a fine walk along the segment.
TEST(ShapeTest, CapsuleAgainstBoxAgreesWithASampledSegment) {
  RandomShapes shapes;
  int decided = 0;
  for (int i = 0; i < 400; ++i) {
    Shape box = shapes.Box();
    vec3 a = shapes.Point(3), b = shapes.Point(3);
    // The axes are orthonormal, so the transpose is the inverse rotation and takes world offsets
    // into the box's own frame.
    glm::mat3 toLocal = glm::transpose(box.axes);
    float nearest = 1e9f;
    for (int k = 0; k <= 4000; ++k) {
      vec3 local = toLocal * (glm::mix(a, b, k / 4000.f) - box.a);
      // Clamping gives the box point nearest to the sample. A sample inside the box is unchanged
      // by it, so its distance is 0.
      nearest = std::min(nearest, glm::length(local - glm::clamp(local, -box.half, box.half)));
    }
    float radius = shapes.Uniform(0, 1);
    // The segment is at most 6 * sqrt(3) = 10.4 long, so 4000 steps lie within 0.0026 of each
    // other and sampling overstates the distance by at most half of that. The 0.01 margin is well
    // above this error.
    if (std::abs(nearest - radius) < 0.01f) continue;  // too close to call by sampling
    ++decided;
    EXPECT_EQ(Overlap(Shape::Capsule(a, b, radius), box), nearest < radius) << "case " << i;
  }
  // Skipped cases prove nothing, so their number is limited to fewer than 50 of the 400.
  EXPECT_GT(decided, 350);
}

// Two boxes meet exactly when an edge of one meets the other, which the segment test decides
// on its own: a check of the separating-axis test.
TEST(ShapeTest, BoxesOverlapExactlyWhenAnEdgeOfOneMeetsTheOther) {
  RandomShapes shapes;
  auto edgeMeets = [](const Shape& box, const Shape& other) {
    for (int axis = 0; axis < 3; ++axis) {
      // Each axis has four parallel edges, and the two bits of `corner` choose the signs on the
      // other two axes. With axis 0, corner 1 gives the edge along x at +y and -z, so the loops
      // visit all twelve edges.
      for (int corner = 0; corner < 4; ++corner) {
        vec3 offset(0);
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        offset += box.axes[u] * box.half[u] * (corner & 1 ? 1.f : -1.f);
        offset += box.axes[v] * box.half[v] * (corner & 2 ? 1.f : -1.f);
        vec3 along = box.axes[axis] * box.half[axis];
        // With radius 0 the capsule is a bare segment, so this asks whether the edge itself
        // touches the solid box.
        if (Overlap(Shape::Capsule(box.a + offset - along, box.a + offset + along, 0), other))
          return true;
      }
    }
    return false;
  };
  int overlapping = 0;
  for (int i = 0; i < 1000; ++i) {
    Shape s = shapes.Box(), t = shapes.Box();
    // Both directions are needed: when a small box lies wholly inside a large one, the small one's
    // edges are inside the solid but none of the large one's edges reach the small box.
    bool expected = edgeMeets(s, t) || edgeMeets(t, s);
    overlapping += expected;
    EXPECT_EQ(Overlap(s, t), expected) << "case " << i;
  }
  // Both bounds keep the sample mixed; a crowd that nearly always or hardly ever overlaps would
  // test just one answer.
  EXPECT_GT(overlapping, 100);
  EXPECT_LT(overlapping, 900);
}

TEST(ShapeTest, PenetrationPushesOutTheShortestWay) {
  // The normal points from `other` towards `round`, the way `round` must move. For the core inside
  // the box, the centre at 0.8 is 0.2 below the face at 1, and the radius of 0.5 is added to that:
  // 0.7.
  struct Case {
    const char* what;
    Shape round, other;
    vec3 normal;
    float depth;
  } cases[] = {
      {"capsule sunk into a floor",
       Shape::Capsule({0, 0.4f, 0}, {0, 1.5f, 0}, 0.5f),
       Cube({0, -1, 0}),
       {0, 1, 0},
       0.1f},
      {"sphere into a sphere",
       Shape::Sphere({1.5f, 0, 0}, 1),
       Shape::Sphere({0, 0, 0}, 1),
       {1, 0, 0},
       0.5f},
      {"capsule side against a box wall",
       Shape::Capsule({1.3f, -1, 0}, {1.3f, 1, 0}, 0.5f),
       Cube({0, 0, 0}),
       {1, 0, 0},
       0.2f},
      {"core inside a box, nearest face above",
       Shape::Sphere({0, 0.8f, 0}, 0.5f),
       Cube({0, 0, 0}),
       {0, 1, 0},
       0.7f},
  };
  for (const Case& c : cases) {
    Penetration p;
    ASSERT_TRUE(Penetrate(c.round, c.other, p)) << c.what;
    EXPECT_NEAR(glm::distance(p.normal, c.normal), 0, 1e-4f) << c.what;
    EXPECT_NEAR(p.depth, c.depth, 1e-4f) << c.what;
    Penetration after;
    // Moving by the reported normal and depth must separate the shapes, which ties the two values
    // together. The extra 1e-4 leaves a small gap so that rounding does not decide the result.
    EXPECT_FALSE(Penetrate(c.round.Moved(p.normal * (p.depth + 1e-4f)), c.other, after))
        << c.what << ": still inside after the push";
  }
}

TEST(ShapeTest, RaysHitTheNearSideWithItsNormal) {
  const vec3 east{1, 0, 0}, down{0, -1, 0};
  // A ray that starts inside a shape counts as a miss. For the box turned by 30 degrees, the top
  // surface above the centre is 1 / cos(30) = 1.155 high, so the ray from y = 10 travels 8.845,
  // and the normal is (-sin 30, cos 30, 0).
  struct Case {
    const char* what;
    Shape shape;
    vec3 origin, direction;
    float maxDistance;
    bool hits;
    float distance;
    vec3 normal;
  } cases[] = {
      {"sphere", Shape::Sphere({5, 0, 0}, 1), {0, 0, 0}, east, 10, true, 4, {-1, 0, 0}},
      {"sphere beyond the reach", Shape::Sphere({5, 0, 0}, 1), {0, 0, 0}, east, 3.9f, false, 0, {}},
      {"sphere behind", Shape::Sphere({-5, 0, 0}, 1), {0, 0, 0}, east, 10, false, 0, {}},
      {"inside a sphere", Shape::Sphere({0, 0, 0}, 1), {0, 0, 0}, east, 10, false, 0, {}},
      {"capsule side",
       Shape::Capsule({5, -1, 0}, {5, 1, 0}, 0.5f),
       {0, 0.5f, 0},
       east,
       10,
       true,
       4.5f,
       {-1, 0, 0}},
      {"capsule cap",
       Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
       {0, 10, 0},
       down,
       20,
       true,
       7.5f,
       {0, 1, 0}},
      {"inside a capsule",
       Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
       {0, 0.2f, 0},
       down,
       20,
       false,
       0,
       {}},
      {"turned box face",
       Cube({5, 0, 0}, {0, 0, 30}),
       {5, 10, 0},
       down,
       20,
       true,
       10 - 1 / std::cos(glm::radians(30.f)),
       vec3(-0.5f, std::cos(glm::radians(30.f)), 0)},
      {"inside a box", Cube({0, 0, 0}), {0.5f, 0, 0}, east, 10, false, 0, {}},
  };
  for (const Case& c : cases) {
    RayHit hit;
    ASSERT_EQ(Raycast(c.shape, c.origin, c.direction, c.maxDistance, hit), c.hits) << c.what;
    // The expected distance and normal of a miss are placeholders and are not compared.
    if (!c.hits) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0, 1e-4f) << c.what;
  }
}

}  // namespace
