/*
 * Makes the fish models and their icons from numbers alone, with no model or image files. One
 * table row per kind holds colours and proportions; the mesh functions turn a row into a body and
 * a separate tail, and the icon function answers with a colour for one point of the picture.
 * RegisterFishLooks stores these as callbacks under names built from the kind, so a row drives
 * both model and icon. The callbacks keep references to the rows, which works because the table
 * has static lifetime.
 */
#include "game/catching/FishLooks.h"

#include <array>
#include <cmath>
#include <glm/gtx/quaternion.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

// What sets a kind apart beyond its colours and proportions.
enum class Feature { None, Sword, Spines };

struct FishLook {
  const char* kind;
  Color belly, back, fin;
  // The length (z) must not be zero, since the icon divides the height by it.
  vec3 body;   // width, height, length of the body, metres
  float tail;  // length of the tail fin
  Feature feature = Feature::None;
};

// The array size must match the rows: a missing row would leave a null kind, from which no
// std::string can be built. Rows that leave out the feature get None.
constexpr std::array<FishLook, 6> kLooks{{
    {"Sardine",
     {0.95f, 0.96f, 1, 1},
     {0.16f, 0.26f, 0.55f, 1},
     {0.55f, 0.66f, 0.85f, 1},
     {0.3f, 0.36f, 0.92f},
     0.32f},
    {"Mackerel",
     {0.92f, 0.96f, 0.62f, 1},
     {0.06f, 0.32f, 0.26f, 1},
     {0.2f, 0.5f, 0.4f, 1},
     {0.38f, 0.44f, 1.25f},
     0.44f},
    {"Snapper",
     {1, 0.6f, 0.48f, 1},
     {0.85f, 0.14f, 0.16f, 1},
     {1, 0.7f, 0.3f, 1},
     {0.44f, 0.72f, 1.2f},
     0.5f},
    {"Tuna",
     {0.86f, 0.88f, 0.94f, 1},
     {0.1f, 0.14f, 0.4f, 1},
     {1, 0.82f, 0.12f, 1},
     {0.62f, 0.76f, 1.85f},
     0.7f},
    {"Swordfish",
     {0.84f, 0.86f, 0.92f, 1},
     {0.24f, 0.2f, 0.5f, 1},
     {0.36f, 0.3f, 0.66f, 1},
     {0.5f, 0.64f, 2.1f},
     0.85f,
     Feature::Sword},
    {"Pufferfish",
     {0.99f, 0.96f, 0.78f, 1},
     {0.88f, 0.68f, 0.2f, 1},
     {0.96f, 0.78f, 0.34f, 1},
     {0.72f, 0.66f, 0.82f},
     0.3f,
     Feature::Spines},
}};

constexpr Color kEye{0.05f, 0.05f, 0.08f, 1};
constexpr Color kSpot{0.42f, 0.28f, 0.1f, 1};

// A swordfish's long bill ahead of its nose and the tall sail of its dorsal fin.
void AddSword(MeshBuilder& b, const FishLook& look) {
  const vec3 body = look.body;
  // For a body 2.1 long the bill is 1.05. Its centre lies half a bill ahead of z 0.966, just short
  // of the nose at 1.05, so the two overlap.
  const float bill = body.z * 0.5f;
  b.At(vec3(0, -body.y * 0.04f, body.z * 0.46f + bill * 0.5f), vec3(90, 0, 0))
      .Cone(body.y * 0.09f, bill, look.back, 6);
  b.At(vec3(0, body.y * 0.62f, body.z * 0.12f), vec3(-55, 0, 0), vec3(0.1f, 1, 1))
      .Cone(body.z * 0.16f, body.y * 0.8f, look.fin, 6);
}

// A pufferfish blown up: spines all over, dark spots on its back and big eyes.
void AddSpines(MeshBuilder& b, const FishLook& look) {
  const vec3 half = look.body * 0.5f;
  const float spine = look.body.y * 0.14f;
  // Rings 1 to 5 stand at 30 to 150 degrees from the top. The poles are left out because all nine
  // spines of a ring would fall on one point there.
  for (int ring = 1; ring < 6; ++ring) {
    const float polar = glm::pi<float>() * static_cast<float>(ring) / 6;
    for (int i = 0; i < 9; ++i) {
      // Spines are 40 degrees apart and each ring shifts by another 20, so neighbouring rings are
      // staggered.
      const float around = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f * ring) / 9;
      const vec3 dir(std::sin(polar) * std::cos(around), std::cos(polar),
                     std::sin(polar) * std::sin(around));
      // The 0.97 sinks the roots slightly below the body's surface, so no gap shows.
      const vec3 at = dir * half * 0.97f;
      const glm::mat4 placement = glm::translate(glm::mat4(1), at + dir * spine * 0.5f) *
                                  glm::mat4_cast(glm::rotation(vec3(0, 1, 0), dir));
      b.At(placement).Cone(spine * 0.28f, spine, look.fin, 4);
    }
  }
  // Spots are fractions of the body size, spread by 1.8 in x and z to reach the surface: the first
  // becomes (0.216, 0.42, -0.18), 0.505 from the centre, where the surface is at 0.5.
  for (const vec3 spot :
       {vec3(0.12f, 0.42f, -0.1f), vec3(-0.14f, 0.4f, 0.05f), vec3(0.02f, 0.45f, 0.16f),
        vec3(0.2f, 0.3f, 0.12f), vec3(-0.22f, 0.3f, -0.12f)})
    b.At(spot * look.body * vec3(1.8f, 1, 1.8f)).Sphere(look.body.y * 0.05f, kSpot, 6, 4);
  for (float side : {-1.f, 1.f})
    b.At(vec3(side * half.x * 0.62f, half.y * 0.3f, half.z * 0.7f))
        .Sphere(look.body.y * 0.11f, {1, 1, 1, 1}, 8, 5)
        .At(vec3(side * half.x * 0.7f, half.y * 0.3f, half.z * 0.78f))
        .Sphere(look.body.y * 0.06f, kEye, 6, 4);
}

// The body faces +z: a pale belly, a darker back over it, a dorsal fin and two eyes.
MeshData BodyMesh(const FishLook& look) {
  const vec3 b = look.body;
  const Color eye = kEye;
  MeshBuilder builder;
  if (look.feature == Feature::Sword) AddSword(builder, look);
  if (look.feature == Feature::Spines) AddSpines(builder, look);
  // A sphere of radius 0.5 scaled by b fills exactly the body's size. The back is narrower but
  // raised: its top reaches 0.53 of the height against the belly's 0.5, and its underside stops at
  // -0.25, leaving the belly pale below.
  return builder.At(vec3(0), vec3(0), b)
      .Sphere(0.5f, look.belly, 10, 7)
      .At(vec3(0, b.y * 0.14f, -b.z * 0.02f), vec3(0), b * vec3(0.86f, 0.78f, 0.94f))
      .Sphere(0.5f, look.back, 10, 7)
      .At(vec3(0, b.y * 0.5f, -b.z * 0.05f), vec3(-70, 0, 0), vec3(0.12f, 1, 1))
      .Cone(b.z * 0.22f, b.y * 0.5f, look.fin, 6)
      .At(vec3(b.x * 0.36f, b.y * 0.08f, b.z * 0.3f))
      .Sphere(b.y * 0.09f, eye, 6, 4)
      .At(vec3(-b.x * 0.36f, b.y * 0.08f, b.z * 0.3f))
      .Sphere(b.y * 0.09f, eye, 6, 4)
      .Build();
}

// A forked fin behind its own origin (the joint it wags about).
MeshData TailMesh(const FishLook& look) {
  const float t = look.tail;
  return MeshBuilder()
      .At(vec3(0, t * 0.22f, -t * 0.42f), vec3(65, 0, 0), vec3(0.12f, 1, 1))
      .Cone(t * 0.3f, t, look.fin, 6)
      .At(vec3(0, -t * 0.22f, -t * 0.42f), vec3(115, 0, 0), vec3(0.12f, 1, 1))
      .Cone(t * 0.3f, t, look.fin, 6)
      .Build();
}

// The icon: the fish side-on, facing left, with a dark rim.
Color IconAt(const FishLook& look, vec2 uv) {
  const vec2 p = uv * 2.f - 1.f;                  // [-1, 1], y up
  const float depth = look.body.y / look.body.z;  // deeper bodies look rounder
  // Tuna gives 0.76 / 1.85 = 0.41 and a half height of 0.32; a pufferfish would get 0.62 and is
  // held to 0.5.
  const vec2 radius(0.62f, glm::clamp(0.62f * depth * 1.25f, 0.2f, 0.5f));
  const vec2 q = (p - vec2(-0.12f, 0)) / radius;
  // Squared distance in radii: below 0.8 is the fill, 0.8 to 1 the rim. The first test that
  // matches wins, so the eye comes before the body and the body hides the root of the tail.
  const float body = glm::dot(q, q);
  const float tailX = p.x - 0.48f;
  const bool tail = tailX > 0 && tailX < 0.42f && std::abs(p.y) < 0.08f + tailX * 0.9f;
  if (glm::length(p - vec2(-0.5f, radius.y * 0.25f)) < 0.07f) return kEye;
  if (body < 0.8f) {
    // Adding 7 keeps the values positive across the icon, so the pattern does not mirror at the
    // centre.
    const bool spot = look.feature == Feature::Spines && q.y > 0.2f &&
                      std::fmod(std::abs(p.x * 5.f + 7.f), 1.f) < 0.28f &&
                      std::fmod(std::abs(p.y * 5.f + 7.f), 1.f) < 0.35f;
    if (spot) return kSpot;
    return q.y > 0.1f ? look.back : look.belly;
  }
  if (body < 1) return {0.1f, 0.12f, 0.2f, 1};
  if (tail) return look.fin;
  if (look.feature == Feature::Sword) {  // the bill ahead of the nose, the sail above
    // The nose is at x -0.74, so a bill 0.26 long tapers to nothing exactly at the icon's left
    // edge.
    const float ahead = -0.74f - p.x;
    if (ahead > 0 && ahead < 0.26f && std::abs(p.y + 0.02f) < 0.05f * (1 - ahead / 0.26f))
      return {0.1f, 0.12f, 0.2f, 1};
    if (p.x > -0.5f && p.x < 0.05f && p.y > 0 && p.y < radius.y + 0.3f * (0.05f - p.x) / 0.55f)
      return look.fin;
  }
  if (look.feature == Feature::Spines && body < 1.45f) {
    const float angle = std::atan2(q.y, q.x);
    // The bar rises from 0.1 at the rim and passes 1 near body 1.31, so the 14 spines narrow to
    // points there.
    if (std::cos(14 * angle) > 1.3f * (body - 1) / 0.45f + 0.1f) return look.fin;
  }
  return {0, 0, 0, 0};
}

// The lock sign over a fish the player's level cannot catch yet: a padlock whose body carries
// the level needed.
Color PadlockAt(vec2 uv) {
  const vec2 p = uv * 2.f - 1.f;
  const vec2 arm = p - vec2(0, 0.1f);
  const float r = glm::length(arm);
  const bool shackle = arm.y > 0 && r > 0.3f && r < 0.46f;
  const bool legs =
      arm.y <= 0 && arm.y > -0.2f && std::abs(arm.x) > 0.3f && std::abs(arm.x) < 0.46f;
  // Tested before the shackle, so the plate covers the lower ends of the legs, which run down to y
  // -0.1. No digits are drawn here.
  if (std::abs(p.x) < 0.62f && p.y < 0.02f && p.y > -0.85f) return {1, 0.78f, 0.2f, 1};
  if (shackle || legs) return {0.78f, 0.8f, 0.86f, 1};
  return {0, 0, 0, 0};
}

}  // namespace

void RegisterFishLooks() {
  for (const FishLook& look : kLooks) {
    const std::string kind = look.kind;
    // The capture refers to the table's own row, so the callback may run after this loop has
    // ended; a copy made in the loop would be gone by then.
    MeshLibrary::Register("Fish_" + kind + "_Body", [&look] { return BodyMesh(look); });
    MeshLibrary::Register("Fish_" + kind + "_Tail", [&look] { return TailMesh(look); });
    Atlas::RegisterSprite("Icon_" + kind,
                          Atlas::Smoothed([&look](vec2 uv) { return IconAt(look, uv); }));
  }
  Atlas::RegisterSprite("FishLock", Atlas::Smoothed(PadlockAt));
}
