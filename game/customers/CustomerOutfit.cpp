/*
 * Draws random colours and a hair style as the customer awakes, then writes them to the renderers
 * wired in the editor. The draws all come before the painting, so an unwired renderer does not
 * change how many random numbers a customer uses up. The hair style picks one of the meshes that
 * RegisterCustomerLooks names, while the other choices only tint materials.
 */
#include "game/customers/CustomerOutfit.h"

#include <array>
#include <string>

#include "engine/core/Random.h"
#include "game/customers/CustomerLooks.h"

using namespace engine;

namespace {

constexpr std::array kShirts{
    Color{0.95f, 0.42f, 0.38f, 1}, Color{0.3f, 0.62f, 0.95f, 1}, Color{0.98f, 0.78f, 0.26f, 1},
    Color{0.45f, 0.8f, 0.5f, 1},   Color{0.72f, 0.5f, 0.9f, 1},  Color{0.98f, 0.6f, 0.78f, 1},
    Color{0.2f, 0.74f, 0.74f, 1},  Color{0.96f, 0.96f, 0.94f, 1}};
constexpr std::array kSkins{Color{1, 0.84f, 0.7f, 1}, Color{0.96f, 0.76f, 0.6f, 1},
                            Color{0.84f, 0.62f, 0.46f, 1}, Color{0.66f, 0.46f, 0.32f, 1},
                            Color{0.48f, 0.33f, 0.24f, 1}};
constexpr std::array kHairs{Color{0.2f, 0.14f, 0.1f, 1}, Color{0.45f, 0.28f, 0.14f, 1},
                            Color{0.92f, 0.78f, 0.45f, 1}, Color{0.75f, 0.32f, 0.16f, 1},
                            Color{0.12f, 0.12f, 0.14f, 1}, Color{0.8f, 0.8f, 0.82f, 1}};
constexpr std::array kTrousers{Color{0.2f, 0.26f, 0.45f, 1}, Color{0.32f, 0.3f, 0.28f, 1},
                               Color{0.85f, 0.78f, 0.6f, 1}, Color{0.25f, 0.45f, 0.35f, 1},
                               Color{0.5f, 0.24f, 0.22f, 1}};

// Range leaves out its upper bound: the eight shirts give Range(0, 8), an index from 0 to 7. A
// palette must hold at least one colour.
template <class Palette>
Color Pick(const Palette& palette) {
  return palette[static_cast<size_t>(Random::Range(0, static_cast<int>(palette.size())))];
}

void Paint(const std::vector<Ref<MeshRenderer>>& parts, Color color) {
  for (const Ref<MeshRenderer>& part : parts)
    if (part) part->material().color = color;
}

}  // namespace

void CustomerOutfit::Fields(FieldVisitor& v) {
  v.Field("shirt", shirt);
  v.Field("skin", skin);
  v.Field("hair", hair);
  v.Field("trousers", trousers);
}

// One draw after another, in statements of their own: a seed dresses the same crowd with any
// compiler.
void CustomerOutfit::Awake() {
  const Color shirtColor = Pick(kShirts);
  const Color skinColor = Pick(kSkins);
  const int style = Random::Range(0, kCustomerHairStyles);
  const Color hairColor = Pick(kHairs);
  const Color trousersColor = Pick(kTrousers);
  Paint(shirt, shirtColor);
  Paint(skin, skinColor);
  Paint(trousers, trousersColor);
  if (hair) {
    // The style stays below kCustomerHairStyles, the bound of the registration loop too, so a draw
    // of 3 gives "Customer_Hair3", a mesh that loop has named.
    hair->mesh = "Customer_Hair" + std::to_string(style);
    hair->material().color = hairColor;
  }
}
