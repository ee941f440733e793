#include "game/customers/CustomerLooks.h"

#include <string>

#include "engine/render/Mesh.h"

using namespace engine;

namespace {

constexpr Color kBill{0.42f, 0.76f, 0.4f, 1};
constexpr Color kBillDark{0.26f, 0.56f, 0.28f, 1};
constexpr Color kBillPale{0.8f, 0.94f, 0.74f, 1};
constexpr Color kGold{1, 0.8f, 0.22f, 1};
constexpr Color kGoldDark{0.86f, 0.62f, 0.12f, 1};
// Parts an outfit tints are white; their details are shades that the tint darkens with them.
constexpr Color kTinted{1, 1, 1, 1};
constexpr Color kShade{0.72f, 0.72f, 0.72f, 1};
constexpr Color kDeep{0.32f, 0.32f, 0.32f, 1};
constexpr Color kEye{0.05f, 0.05f, 0.07f, 1};
constexpr Color kMouth{0.55f, 0.25f, 0.25f, 1};
constexpr Color kCheek{1, 0.78f, 0.78f, 1};
constexpr Color kWood{0.82f, 0.62f, 0.4f, 1};

// From the hip up, 0.56 to the shoulders: a round shirt with short sleeves, a belt and buttons.
MeshData Body() {
  return MeshBuilder()
      .At({0, 0.3f, 0}, {}, {1, 1, 0.78f})
      .Capsule(0.22f, 0.6f, kTinted)
      .At({0, 0.05f, 0}, {}, {1, 1, 0.8f})
      .Cylinder(0.225f, 0.07f, kDeep)
      .At({-0.25f, 0.47f, 0})
      .Sphere(0.095f, kTinted, 8, 5)
      .At({0.25f, 0.47f, 0})
      .Sphere(0.095f, kTinted, 8, 5)
      .At({0, 0.3f, 0.17f})
      .Sphere(0.022f, kShade, 6, 4)
      .At({0, 0.2f, 0.172f})
      .Sphere(0.022f, kShade, 6, 4)
      .Build();
}

// From the neck up: a round head, eyes, a smile, cheeks and a nose looking forward (+z).
MeshData Head() {
  return MeshBuilder()
      .At({0, 0.2f, 0})
      .Sphere(0.21f, kTinted, 14, 8)
      .At({-0.075f, 0.23f, 0.185f})
      .Sphere(0.03f, kEye, 6, 4)
      .At({0.075f, 0.23f, 0.185f})
      .Sphere(0.03f, kEye, 6, 4)
      .At({0, 0.12f, 0.195f}, {}, {2.2f, 0.7f, 1})
      .Sphere(0.025f, kMouth, 6, 4)
      .At({-0.13f, 0.15f, 0.15f})
      .Sphere(0.035f, kCheek, 6, 4)
      .At({0.13f, 0.15f, 0.15f})
      .Sphere(0.035f, kCheek, 6, 4)
      .At({0, 0.19f, 0.21f})
      .Sphere(0.032f, kTinted, 6, 4)
      .Build();
}

// Four hair styles over the head: cropped, a bun, long at the back, a sun hat.
MeshData Hair(int style) {
  MeshBuilder hair;
  hair.At({0, 0.25f, -0.025f}, {}, {1.05f, 0.8f, 1.05f}).Sphere(0.215f, kTinted, 14, 8);
  switch (style) {
    case 1:
      hair.At({0, 0.42f, -0.1f}).Sphere(0.1f, kTinted, 10, 6);
      break;
    case 2:
      hair.At({0, 0.08f, -0.14f}, {}, {1, 1, 0.5f}).Capsule(0.19f, 0.42f, kTinted, 10);
      break;
    case 3:
      hair.At({0, 0.36f, 0}).Cylinder(0.34f, 0.025f, kTinted, 16);
      hair.At({0, 0.43f, 0}).Cylinder(0.17f, 0.14f, kTinted, 14);
      hair.At({0, 0.38f, 0}).Cylinder(0.175f, 0.035f, kDeep, 14);
      break;
    default:
      hair.At({0, 0.33f, 0.14f}, {-30, 0, 0}, {1, 0.5f, 0.6f}).Sphere(0.12f, kTinted, 8, 5);
      break;
  }
  return hair.Build();
}

// From the shoulder down, 0.5 long: the bare arm and the hand.
MeshData Arm() {
  return MeshBuilder()
      .At({0, -0.24f, 0})
      .Capsule(0.06f, 0.44f, kTinted, 8)
      .At({0, -0.47f, 0.01f})
      .Sphere(0.075f, kTinted, 8, 5)
      .Build();
}

// From the hip down, 0.72 long: the trouser leg and a shoe whose toe points forward.
MeshData Leg() {
  return MeshBuilder()
      .At({0, -0.3f, 0})
      .Capsule(0.095f, 0.62f, kTinted, 8)
      .At({0, -0.67f, 0.04f})
      .Box({0.15f, 0.09f, 0.25f}, kDeep)
      .Build();
}

// A pair held in the hand, pointing forward and a little down.
MeshData Chopsticks() {
  return MeshBuilder()
      .At({-0.02f, 0, 0.12f}, {80, 0, 0})
      .Cylinder(0.008f, 0.3f, kWood, 5)
      .At({0.02f, 0, 0.12f}, {84, 0, 0})
      .Cylinder(0.008f, 0.3f, kWood, 5)
      .Build();
}

// A banknote lying flat, 0.46 by 0.26, its top at y 0.05: a darker band round a pale oval.
MeshData BillMesh() {
  return MeshBuilder()
      .At({0, 0.025f, 0})
      .Box({0.46f, 0.05f, 0.26f}, kBill)
      .At({0, 0.051f, 0})
      .Box({0.4f, 0.002f, 0.2f}, kBillDark)
      .At({0, 0.053f, 0}, {}, {1, 0.02f, 0.75f})
      .Sphere(0.09f, kBillPale, 10, 4)
      .Build();
}

// Three coins, two stacked and one leaning on them.
MeshData TipMesh() {
  return MeshBuilder()
      .At({0, 0.03f, 0})
      .Cylinder(0.16f, 0.06f, kGold, 14)
      .At({0.02f, 0.09f, 0.01f})
      .Cylinder(0.16f, 0.06f, kGoldDark, 14)
      .At({0.2f, 0.12f, 0}, {0, 0, 62})
      .Cylinder(0.15f, 0.05f, kGold, 14)
      .Build();
}

}  // namespace

void RegisterCustomerLooks() {
  MeshLibrary::Register("Customer_Body", Body);
  MeshLibrary::Register("Customer_Head", Head);
  for (int style = 0; style < kCustomerHairStyles; ++style)
    MeshLibrary::Register("Customer_Hair" + std::to_string(style), [style] { return Hair(style); });
  MeshLibrary::Register("Customer_Arm", Arm);
  MeshLibrary::Register("Customer_Leg", Leg);
  MeshLibrary::Register("Customer_Chopsticks", Chopsticks);
  MeshLibrary::Register("Money_Bill", BillMesh);
  MeshLibrary::Register("Money_Tip", TipMesh);
}
