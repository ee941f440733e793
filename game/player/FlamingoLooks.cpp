#include "game/player/FlamingoLooks.h"

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

constexpr Color kPink{1, 0.5f, 0.64f, 1};
constexpr Color kDeepPink{0.93f, 0.32f, 0.5f, 1};
constexpr Color kPalePink{1, 0.72f, 0.8f, 1};
constexpr Color kLeg{1, 0.45f, 0.45f, 1};
constexpr Color kBeak{0.98f, 0.92f, 0.86f, 1};
constexpr Color kInk{0.12f, 0.08f, 0.1f, 1};
constexpr Color kEyeRing{1, 0.95f, 0.55f, 1};

// The body faces +z round its own origin: a plump egg, a darker tail of three feathers behind.
MeshData Body() {
  MeshBuilder b;
  b.At({0, 0, 0}, {}, {0.72f, 0.52f, 1.3f}).Sphere(0.5f, kPink, 12, 7);
  b.At({0, 0.1f, -0.05f}, {}, {0.6f, 0.36f, 1.0f}).Sphere(0.5f, kPalePink, 12, 7);
  for (int i = -1; i <= 1; ++i)
    b.At({i * 0.1f, 0.1f, -0.68f}, {-100, i * 18.f, 0}, {0.5f, 1, 0.25f})
        .Cone(0.12f, 0.36f, kDeepPink, 6);
  return b.Build();
}

// The neck rises from its origin (the body's front) in an S to the head, which looks ahead
// with a beak bent down to a black tip.
MeshData Neck() {
  const vec3 p0{0, 0, 0}, p1{0, 0.75f, -0.05f}, p2{0, 0.85f, 0.45f}, p3{0, 1.25f, 0.2f};
  auto at = [&](float t) {  // a cubic Bezier through the four points
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
  };
  MeshBuilder b;
  constexpr int kSegments = 14;
  for (int i = 0; i < kSegments; ++i) {
    const vec3 from = at(i / float(kSegments)), to = at((i + 1) / float(kSegments));
    const vec3 along = to - from;
    const float radius = 0.085f - 0.03f * (i / float(kSegments));
    // A cylinder stood along the curve: its y axis turned onto the segment's direction.
    const quat turn(kUp, glm::normalize(along));
    b.At(glm::translate(glm::mat4(1), (from + to) * 0.5f) * glm::mat4_cast(turn))
        .Cylinder(radius, glm::length(along) * 1.15f, kPink, 8);
    b.At(to).Sphere(radius, kPink, 8, 5);
  }
  const vec3 head = p3 + vec3(0, 0.06f, 0.04f);
  b.At(head, {}, {0.85f, 0.85f, 1.1f}).Sphere(0.12f, kPink, 10, 6);
  for (float side : {-1.f, 1.f}) {
    b.At(head + vec3(side * 0.085f, 0.03f, 0.03f)).Sphere(0.03f, kEyeRing, 6, 4);
    b.At(head + vec3(side * 0.1f, 0.03f, 0.035f)).Sphere(0.016f, kInk, 6, 4);
  }
  // The beak: a pale base forward from the face, bending down into a black tip.
  b.At(head + vec3(0, -0.01f, 0.15f), {80, 0, 0}, {0.75f, 1, 1}).Cone(0.06f, 0.2f, kBeak, 8);
  b.At(head + vec3(0, -0.08f, 0.25f), {150, 0, 0}, {0.7f, 1, 1}).Cone(0.04f, 0.12f, kInk, 8);
  return b.Build();
}

// A folded wing hinged at its origin (the shoulder), lying back along the body, `side` -1 for
// the left; its long feathers end dark.
MeshData Wing(float side) {
  return MeshBuilder()
      .At({side * 0.09f, 0, -0.12f}, {0, side * 6.f, 0}, {0.16f, 0.3f, 0.78f})
      .Sphere(0.5f, kPalePink, 10, 6)
      .At({side * 0.11f, -0.02f, -0.5f}, {0, side * 8.f, 0}, {0.12f, 0.18f, 0.34f})
      .Sphere(0.5f, kInk, 8, 5)
      .Build();
}

// From the hip straight down past the backward knee to a webbed foot at 0.78 below.
MeshData Leg() {
  return MeshBuilder()
      .At({0, -0.18f, 0})
      .Cylinder(0.035f, 0.36f, kLeg, 6)
      .At({0, -0.36f, 0})
      .Sphere(0.045f, kLeg, 6, 4)
      .At({0, -0.57f, 0})
      .Cylinder(0.028f, 0.42f, kLeg, 6)
      .At({0, -0.77f, 0.06f}, {90, 0, 0}, {1, 1, 0.25f})
      .Cone(0.08f, 0.16f, kLeg, 6)
      .Build();
}

}  // namespace

void RegisterFlamingoLooks() {
  MeshLibrary::Register("Flamingo_Body", Body);
  MeshLibrary::Register("Flamingo_Neck", Neck);
  MeshLibrary::Register("Flamingo_WingL", [] { return Wing(-1); });
  MeshLibrary::Register("Flamingo_WingR", [] { return Wing(1); });
  MeshLibrary::Register("Flamingo_Leg", Leg);
}
