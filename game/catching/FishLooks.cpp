#include "game/catching/FishLooks.h"

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

struct FishLook {
  const char* kind;
  Color belly, back, fin;
  vec3 body;   // width, height, length of the body, metres
  float tail;  // length of the tail fin
};

constexpr std::array<FishLook, 4> kLooks{{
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
}};

// The body faces +z: a pale belly, a darker back over it, a dorsal fin and two eyes.
MeshData BodyMesh(const FishLook& look) {
  const vec3 b = look.body;
  const Color eye{0.05f, 0.05f, 0.08f, 1};
  return MeshBuilder()
      .At(vec3(0), vec3(0), b)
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
  const vec2 radius(0.62f, glm::clamp(0.62f * depth * 1.25f, 0.2f, 0.5f));
  const vec2 q = (p - vec2(-0.12f, 0)) / radius;
  const float body = glm::dot(q, q);
  const float tailX = p.x - 0.48f;
  const bool tail = tailX > 0 && tailX < 0.42f && std::abs(p.y) < 0.08f + tailX * 0.9f;
  if (glm::length(p - vec2(-0.5f, radius.y * 0.25f)) < 0.07f) return {0.05f, 0.05f, 0.08f, 1};
  if (body < 0.8f) return q.y > 0.1f ? look.back : look.belly;
  if (body < 1) return {0.1f, 0.12f, 0.2f, 1};
  if (tail) return look.fin;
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
  if (std::abs(p.x) < 0.62f && p.y < 0.02f && p.y > -0.85f) return {1, 0.78f, 0.2f, 1};
  if (shackle || legs) return {0.78f, 0.8f, 0.86f, 1};
  return {0, 0, 0, 0};
}

}  // namespace

void RegisterFishLooks() {
  for (const FishLook& look : kLooks) {
    const std::string kind = look.kind;
    MeshLibrary::Register("Fish_" + kind + "_Body", BodyMesh(look));
    MeshLibrary::Register("Fish_" + kind + "_Tail", TailMesh(look));
    Atlas::RegisterSprite("Icon_" + kind,
                          Atlas::Smoothed([&look](vec2 uv) { return IconAt(look, uv); }));
  }
  Atlas::RegisterSprite("FishLock", Atlas::Smoothed(PadlockAt));
}
