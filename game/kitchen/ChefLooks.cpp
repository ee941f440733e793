#include "game/kitchen/ChefLooks.h"

#include <cmath>

#include "engine/render/Atlas.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

constexpr Color kSkin{0.96f, 0.76f, 0.6f, 1};
constexpr Color kJacket{0.97f, 0.97f, 0.95f, 1};
constexpr Color kButton{0.22f, 0.24f, 0.3f, 1};
constexpr Color kApron{0.14f, 0.46f, 0.6f, 1};
constexpr Color kApronPocket{0.1f, 0.36f, 0.5f, 1};
constexpr Color kApronString{0.96f, 0.94f, 0.88f, 1};
constexpr Color kScarf{0.9f, 0.24f, 0.2f, 1};
constexpr Color kTrousers{0.22f, 0.23f, 0.28f, 1};
constexpr Color kCheck{0.42f, 0.43f, 0.48f, 1};
constexpr Color kShoe{0.12f, 0.12f, 0.14f, 1};
constexpr Color kHat{1, 1, 1, 1};
constexpr Color kHatBand{0.9f, 0.9f, 0.88f, 1};
constexpr Color kEye{0.08f, 0.08f, 0.12f, 1};
constexpr Color kCheek{0.98f, 0.58f, 0.52f, 1};
constexpr Color kMoustache{0.38f, 0.24f, 0.14f, 1};
constexpr Color kSteel{0.8f, 0.84f, 0.88f, 1};
constexpr Color kEdge{0.95f, 0.97f, 1, 1};
constexpr Color kHandle{0.3f, 0.18f, 0.1f, 1};
constexpr Color kPan{0.16f, 0.17f, 0.2f, 1};
constexpr Color kPanInside{0.3f, 0.31f, 0.34f, 1};
constexpr Color kBoard{0.86f, 0.66f, 0.42f, 1};
constexpr Color kBoardEdge{0.7f, 0.5f, 0.3f, 1};
constexpr Color kCrate{0.22f, 0.5f, 0.78f, 1};
constexpr Color kCrateRim{0.16f, 0.4f, 0.66f, 1};
constexpr Color kIce{0.86f, 0.94f, 0.98f, 1};

// From the hip joint up, as the player's: the trousers' top, a white double-breasted jacket to
// the shoulders (0.55 above the hip), a red neckerchief and a long blue apron with its strings.
MeshData Torso() {
  MeshBuilder b;
  b.At({0, 0.06f, 0}, {}, {1, 1, 0.75f}).Cylinder(0.2f, 0.2f, kTrousers);
  b.At({0, 0.34f, 0}, {}, {1, 1, 0.74f}).Capsule(0.24f, 0.6f, kJacket);
  for (float x : {-0.075f, 0.075f})
    for (float y : {0.3f, 0.4f, 0.5f}) b.At({x, y, 0.172f}).Sphere(0.018f, kButton, 6, 4);
  b.At({0, 0.6f, 0}).Cylinder(0.07f, 0.1f, kSkin);
  b.At({0, 0.57f, 0.01f}, {}, {1, 1, 0.9f}).Cylinder(0.11f, 0.06f, kScarf);
  b.At({0, 0.5f, 0.12f}, {180, 0, 0}, {1, 1, 0.4f}).Cone(0.07f, 0.12f, kScarf, 6);
  b.At({0, 0.02f, 0.185f}).Box({0.36f, 0.5f, 0.025f}, kApron);  // waist to knees
  b.At({0, 0.3f, 0.182f}).Box({0.26f, 0.16f, 0.02f}, kApron);   // the bib
  b.At({0, -0.06f, 0.2f}).Box({0.18f, 0.1f, 0.012f}, kApronPocket);
  b.At({0, 0.2f, 0}, {}, {1, 1, 0.78f}).Cylinder(0.245f, 0.03f, kApronString);
  b.At({-0.12f, 0.43f, 0.1f}, {0, 0, 20}).Box({0.02f, 0.2f, 0.1f}, kApronString);
  b.At({0.12f, 0.43f, 0.1f}, {0, 0, -20}).Box({0.02f, 0.2f, 0.1f}, kApronString);
  return b.Build();
}

// From the neck up: a round face with a moustache under a tall toque whose top puffs out.
MeshData Head() {
  MeshBuilder b;
  b.At({0, 0.22f, 0}).Sphere(0.25f, kSkin, 14, 8);
  for (float x : {-0.085f, 0.085f}) {
    b.At({x, 0.25f, 0.225f}).Sphere(0.033f, kEye, 6, 4);
    b.At({x * 1.8f, 0.15f, 0.19f}).Sphere(0.04f, kCheek, 6, 4);
    b.At({x * 0.55f, 0.125f, 0.23f}, {0, 0, x > 0 ? -18.f : 18.f}, {1.6f, 0.6f, 0.8f})
        .Sphere(0.04f, kMoustache, 8, 4);
  }
  b.At({0, 0.18f, 0.25f}).Sphere(0.04f, kSkin, 6, 4);
  b.At({0, 0.41f, 0}).Cylinder(0.235f, 0.1f, kHatBand, 14);
  b.At({0, 0.56f, 0}).Cylinder(0.22f, 0.22f, kHat, 14);
  b.At({0, 0.7f, 0}, {}, {1, 0.62f, 1}).Sphere(0.29f, kHat, 14, 8);
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i) * 1.2566f;
    b.At({0.16f * std::cos(a), 0.74f, 0.16f * std::sin(a)}).Sphere(0.12f, kHat, 8, 5);
  }
  return b.Build();
}

// From the shoulder down: a white sleeve with its cuff, the forearm and the hand, 0.55 long.
MeshData Arm() {
  MeshBuilder b;
  b.At({0, -0.06f, 0}).Sphere(0.105f, kJacket, 8, 5);
  b.At({0, -0.2f, 0}).Capsule(0.085f, 0.32f, kJacket, 8);
  b.At({0, -0.34f, 0}).Cylinder(0.09f, 0.05f, kJacket, 8);
  b.At({0, -0.43f, 0}).Capsule(0.065f, 0.2f, kSkin, 8);
  b.At({0, -0.52f, 0.01f}).Sphere(0.08f, kSkin, 8, 5);
  return b.Build();
}

// From the hip down: a checked trouser leg and a black clog, 0.62 long.
MeshData Leg() {
  MeshBuilder b;
  b.At({0, -0.3f, 0}).Capsule(0.1f, 0.56f, kTrousers, 8);
  for (float y : {-0.15f, -0.32f, -0.49f}) b.At({0, y, 0}).Cylinder(0.104f, 0.025f, kCheck, 8);
  b.At({0, -0.58f, 0.05f}).Box({0.17f, 0.1f, 0.28f}, kShoe);
  return b.Build();
}

// Held at the handle (the origin), its blade ahead along +z.
MeshData Knife() {
  return MeshBuilder()
      .At({0, 0, 0.02f})
      .Box({0.035f, 0.04f, 0.12f}, kHandle)
      .At({0, 0.01f, 0.2f})
      .Box({0.012f, 0.07f, 0.24f}, kSteel)
      .At({0, -0.027f, 0.2f})
      .Box({0.014f, 0.012f, 0.24f}, kEdge)
      .Build();
}

// Held at the end of its handle (the origin); the pan ahead along +z, its bottom at y 0.
MeshData Pan() {
  return MeshBuilder()
      .At({0, 0.02f, 0.08f})
      .Box({0.04f, 0.03f, 0.22f}, kHandle)
      .At({0, 0.025f, 0.36f})
      .Cylinder(0.17f, 0.05f, kPan, 14)
      .At({0, 0.05f, 0.36f})
      .Cylinder(0.145f, 0.006f, kPanInside, 14)
      .Build();
}

// A board on the rail's ledge, its top at y 0.
MeshData CuttingBoard() {
  return MeshBuilder()
      .At({0, -0.025f, 0})
      .Box({0.6f, 0.05f, 0.34f}, kBoardEdge)
      .At({0, -0.022f, 0})
      .Box({0.56f, 0.05f, 0.3f}, kBoard)
      .Build();
}

// The crate the station's fish wait on: open blue walls round a bed of ice, its top at y 0.5.
MeshData FishCrate() {
  MeshBuilder b;
  b.At({0, 0.2f, 0}).Box({0.8f, 0.4f, 0.66f}, kCrate);
  b.At({0, 0.45f, 0.3f}).Box({0.8f, 0.1f, 0.06f}, kCrateRim);
  b.At({0, 0.45f, -0.3f}).Box({0.8f, 0.1f, 0.06f}, kCrateRim);
  b.At({0.37f, 0.45f, 0}).Box({0.06f, 0.1f, 0.66f}, kCrateRim);
  b.At({-0.37f, 0.45f, 0}).Box({0.06f, 0.1f, 0.66f}, kCrateRim);
  b.At({0, 0.42f, 0}).Box({0.68f, 0.06f, 0.54f}, kIce);
  for (float x : {-0.2f, 0.05f, 0.22f})
    b.At({x, 0.45f, x * 0.6f}, {20, x * 90, 10}).Box({0.1f, 0.06f, 0.1f}, kEdge);
  return b.Build();
}

// A sleepy "Z": a bar, a diagonal and a bar, deep blue with a white rim.
Color SleepZAt(vec2 uv) {
  const vec2 p = uv * 2.f - 1.f;
  auto ink = [](vec2 q, float grow) {
    const bool bars = std::abs(q.x) < 0.55f + grow && std::abs(std::abs(q.y) - 0.5f) < 0.13f + grow;
    const bool slash = std::abs(q.x - q.y) < 0.17f + grow && std::abs(q.x) < 0.5f + grow;
    return bars || slash;
  };
  if (ink(p, 0)) return {0.2f, 0.3f, 0.7f, 1};
  if (ink(p, 0.12f)) return {1, 1, 1, 1};
  return {0, 0, 0, 0};
}

}  // namespace

void RegisterChefLooks() {
  MeshLibrary::Register("Chef_Torso", Torso);
  MeshLibrary::Register("Chef_Head", Head);
  MeshLibrary::Register("Chef_Arm", Arm);
  MeshLibrary::Register("Chef_Leg", Leg);
  MeshLibrary::Register("Chef_Knife", Knife);
  MeshLibrary::Register("Chef_Pan", Pan);
  MeshLibrary::Register("CuttingBoard", CuttingBoard);
  MeshLibrary::Register("FishCrate", FishCrate);
  Atlas::RegisterSprite("SleepZ", Atlas::Smoothed(SleepZAt));
}
