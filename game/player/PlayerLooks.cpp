#include "game/player/PlayerLooks.h"

#include "engine/render/Mesh.h"

using namespace engine;

namespace {

constexpr Color kSkin{0.97f, 0.77f, 0.6f, 1};
constexpr Color kShirt{0.22f, 0.46f, 0.92f, 1};
constexpr Color kShirtStripe{0.95f, 0.96f, 1, 1};
constexpr Color kShorts{0.14f, 0.17f, 0.34f, 1};
constexpr Color kShoe{0.96f, 0.96f, 0.94f, 1};
constexpr Color kSole{0.85f, 0.22f, 0.18f, 1};
constexpr Color kHair{0.36f, 0.22f, 0.12f, 1};
constexpr Color kCap{0.92f, 0.26f, 0.2f, 1};
constexpr Color kEye{0.08f, 0.08f, 0.12f, 1};
constexpr Color kCheek{0.98f, 0.6f, 0.55f, 1};
constexpr Color kPack{1, 0.62f, 0.12f, 1};
constexpr Color kPackDark{0.78f, 0.42f, 0.08f, 1};
constexpr Color kStrap{0.45f, 0.26f, 0.1f, 1};
constexpr Color kBuckle{0.95f, 0.85f, 0.4f, 1};
constexpr Color kPlank{0.96f, 0.93f, 0.86f, 1};
constexpr Color kPlankStripe{0.2f, 0.6f, 0.9f, 1};
constexpr Color kMetal{0.62f, 0.66f, 0.7f, 1};

// From the hip joint up: shorts, then a striped shirt to the shoulders (0.55 above the hip).
MeshData Torso() {
  return MeshBuilder()
      .At({0, 0.06f, 0}, {}, {1, 1, 0.75f})
      .Cylinder(0.2f, 0.2f, kShorts)
      .At({0, 0.34f, 0}, {}, {1, 1, 0.72f})
      .Capsule(0.23f, 0.56f, kShirt)
      .At({0, 0.3f, 0}, {}, {1, 1, 0.74f})
      .Cylinder(0.235f, 0.06f, kShirtStripe)
      .At({0, 0.44f, 0}, {}, {1, 1, 0.74f})
      .Cylinder(0.232f, 0.05f, kShirtStripe)
      .At({0, 0.6f, 0})
      .Cylinder(0.07f, 0.1f, kSkin)
      .Build();
}

// From the neck up: a round head with a cap whose brim points forward (+z).
MeshData Head() {
  return MeshBuilder()
      .At({0, 0.22f, 0})
      .Sphere(0.25f, kSkin, 14, 8)
      .At({0, 0.27f, -0.02f}, {}, {1.04f, 0.78f, 1.04f})
      .Sphere(0.255f, kHair, 14, 8)
      .At({0, 0.36f, 0}, {-8, 0, 0}, {1, 0.6f, 1})
      .Sphere(0.24f, kCap, 14, 8)
      .At({0, 0.35f, 0.22f}, {-12, 0, 0})
      .Box({0.3f, 0.03f, 0.2f}, kCap)
      .At({-0.085f, 0.24f, 0.225f})
      .Sphere(0.035f, kEye, 6, 4)
      .At({0.085f, 0.24f, 0.225f})
      .Sphere(0.035f, kEye, 6, 4)
      .At({-0.15f, 0.15f, 0.19f})
      .Sphere(0.04f, kCheek, 6, 4)
      .At({0.15f, 0.15f, 0.19f})
      .Sphere(0.04f, kCheek, 6, 4)
      .At({0, 0.18f, 0.25f})
      .Sphere(0.04f, kSkin, 6, 4)
      .Build();
}

// From the shoulder down: a short sleeve, the arm and the hand, 0.55 long.
MeshData Arm() {
  return MeshBuilder()
      .At({0, -0.06f, 0})
      .Sphere(0.1f, kShirt, 8, 5)
      .At({0, -0.28f, 0})
      .Capsule(0.07f, 0.46f, kSkin, 8)
      .At({0, -0.52f, 0.01f})
      .Sphere(0.085f, kSkin, 8, 5)
      .Build();
}

// From the hip down: the leg and a shoe whose toe points forward, 0.62 long.
MeshData Leg() {
  return MeshBuilder()
      .At({0, -0.1f, 0})
      .Cylinder(0.105f, 0.22f, kShorts, 8)
      .At({0, -0.34f, 0})
      .Capsule(0.085f, 0.56f, kSkin, 8)
      .At({0, -0.58f, 0.05f})
      .Box({0.16f, 0.1f, 0.27f}, kShoe)
      .At({0, -0.64f, 0.05f})
      .Box({0.17f, 0.03f, 0.28f}, kSole)
      .Build();
}

// Centred on its back face's middle; the straps run over the shoulders to the chest (+z).
MeshData Backpack() {
  return MeshBuilder()
      .At({0, 0, -0.13f})
      .Box({0.42f, 0.5f, 0.24f}, kPack)
      .At({0, 0.2f, -0.14f}, {-6, 0, 0})
      .Box({0.45f, 0.14f, 0.27f}, kPackDark)
      .At({0, -0.08f, -0.27f})
      .Box({0.3f, 0.22f, 0.06f}, kPackDark)
      .At({0, 0.03f, -0.305f})
      .Box({0.06f, 0.06f, 0.02f}, kBuckle)
      .At({0, 0.31f, -0.08f}, {}, {0.5f, 0.35f, 0.45f})
      .Sphere(0.12f, kStrap, 8, 4)
      .At({-0.12f, 0.1f, 0.295f}, {-8, 0, 0})
      .Box({0.06f, 0.36f, 0.02f}, kStrap)
      .At({0.12f, 0.1f, 0.295f}, {-8, 0, 0})
      .Box({0.06f, 0.36f, 0.02f}, kStrap)
      .At({-0.12f, 0.28f, 0.13f}, {90, 0, 0})
      .Box({0.06f, 0.34f, 0.04f}, kStrap)
      .At({0.12f, 0.28f, 0.13f}, {90, 0, 0})
      .Box({0.06f, 0.34f, 0.04f}, kStrap)
      .Build();
}

// The springboard: a plank 3.5 long from its hinge (z 0) with its top at y 0, and a blue stripe.
MeshData Board() {
  return MeshBuilder()
      .At({0, -0.06f, 1.75f})
      .Box({1.1f, 0.12f, 3.5f}, kPlank)
      .At({0, 0.001f, 1.75f})
      .Box({0.16f, 0.001f, 3.5f}, kPlankStripe)
      .At({0, -0.06f, 3.45f})
      .Box({1.12f, 0.13f, 0.1f}, kPlankStripe)
      .Build();
}

// The hinge block and the roller under the plank.
MeshData BoardStand() {
  return MeshBuilder()
      .At({0, -0.3f, 0.3f})
      .Box({0.9f, 0.36f, 0.6f}, kMetal)
      .At({0, -0.24f, 1.4f}, {0, 0, 90})
      .Cylinder(0.1f, 0.9f, kMetal)
      .At({0, -0.42f, 1.4f})
      .Box({0.7f, 0.2f, 0.3f}, kMetal)
      .Build();
}

}  // namespace

void RegisterPlayerLooks() {
  MeshLibrary::Register("Player_Torso", Torso);
  MeshLibrary::Register("Player_Head", Head);
  MeshLibrary::Register("Player_Arm", Arm);
  MeshLibrary::Register("Player_Leg", Leg);
  MeshLibrary::Register("Player_Backpack", Backpack);
  MeshLibrary::Register("DiveBoard_Board", Board);
  MeshLibrary::Register("DiveBoard_Stand", BoardStand);
}
