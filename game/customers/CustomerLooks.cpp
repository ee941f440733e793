#include "game/customers/CustomerLooks.h"

#include "engine/render/Mesh.h"

using namespace engine;

namespace {

constexpr Color kBill{0.42f, 0.76f, 0.4f, 1};
constexpr Color kBillDark{0.26f, 0.56f, 0.28f, 1};
constexpr Color kBillPale{0.8f, 0.94f, 0.74f, 1};
constexpr Color kGold{1, 0.8f, 0.22f, 1};
constexpr Color kGoldDark{0.86f, 0.62f, 0.12f, 1};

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
  MeshLibrary::Register("Money_Bill", BillMesh());
  MeshLibrary::Register("Money_Tip", TipMesh());
}
