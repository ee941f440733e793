/*
 * Builds the meshes and menu icons of the dishes in code, from primitive shapes and per-point
 * colour functions. A dish is a ware mesh, a food mesh placed by hand at heights that suit that
 * ware, and an icon function, and one row of kDishes ties the three to a kind. RegisterDishLooks
 * walks that table, makes the registered names from the kind and hands the functions to the mesh
 * library and the sprite atlas. The icon functions test shapes from the front layer to the back
 * and let OnPlate settle the colour, so the order of their tests is the drawing order.
 */
#include "game/kitchen/DishLooks.h"

#include <cmath>
#include <string>

#include "engine/render/Atlas.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

// Meshes and icons share this palette, so a change to kTuna alters both the slices on the board
// and those in the menu. Some colours also serve several dishes: kLemon and kParsley garnish the
// sardines and the swordfish alike.
constexpr Color kLeaf{0.3f, 0.62f, 0.28f, 1};
constexpr Color kLeafVein{0.5f, 0.78f, 0.4f, 1};
constexpr Color kGrilled{0.5f, 0.56f, 0.64f, 1};
constexpr Color kChar{0.22f, 0.2f, 0.2f, 1};
constexpr Color kLemon{1, 0.88f, 0.25f, 1};
constexpr Color kParsley{0.2f, 0.6f, 0.22f, 1};
constexpr Color kSlate{0.2f, 0.22f, 0.26f, 1};
constexpr Color kRice{0.98f, 0.98f, 0.95f, 1};
constexpr Color kMackerel{0.62f, 0.72f, 0.8f, 1};
constexpr Color kMackerelStripe{0.2f, 0.32f, 0.42f, 1};
constexpr Color kGinger{0.98f, 0.7f, 0.72f, 1};
constexpr Color kBowl{0.82f, 0.2f, 0.18f, 1};
constexpr Color kBowlRim{0.2f, 0.12f, 0.1f, 1};
constexpr Color kSnapper{0.98f, 0.62f, 0.56f, 1};
constexpr Color kSnapperSkin{0.9f, 0.32f, 0.3f, 1};
constexpr Color kOnion{0.5f, 0.82f, 0.36f, 1};
constexpr Color kGeta{0.88f, 0.72f, 0.5f, 1};
constexpr Color kGetaFoot{0.7f, 0.52f, 0.32f, 1};
constexpr Color kTuna{0.84f, 0.16f, 0.22f, 1};
constexpr Color kTunaLight{0.95f, 0.42f, 0.44f, 1};
constexpr Color kDaikon{0.96f, 0.97f, 0.96f, 1};
constexpr Color kWasabi{0.55f, 0.75f, 0.25f, 1};
constexpr Color kIron{0.16f, 0.16f, 0.18f, 1};
constexpr Color kIronRim{0.28f, 0.28f, 0.3f, 1};
constexpr Color kSteak{0.93f, 0.82f, 0.66f, 1};
constexpr Color kSear{0.55f, 0.34f, 0.18f, 1};
constexpr Color kPorcelain{0.93f, 0.96f, 1, 1};
constexpr Color kIndigo{0.16f, 0.3f, 0.62f, 1};
constexpr Color kFugu{0.98f, 0.95f, 0.92f, 1};
constexpr Color kFuguEdge{0.9f, 0.86f, 0.84f, 1};
constexpr Color kPonzu{0.72f, 0.4f, 0.12f, 1};
constexpr Color kStick{0.9f, 0.78f, 0.56f, 1};
constexpr Color kStickTip{0.55f, 0.2f, 0.16f, 1};
constexpr Color kPlate{0.98f, 0.97f, 0.94f, 1};
constexpr Color kPlateRim{0.95f, 0.52f, 0.3f, 1};

// ---- the dishes: what each is served on (its ware, the glow's "plate"), and the food on it.
// Wares have their top at y 0.03; food sits on it. Everything faces +z along the pile's line.

MeshData SardineWare() {  // a banana leaf
  return MeshBuilder()
      .At({0, 0.015f, 0}, {}, {1, 0.06f, 0.55f})
      .Sphere(0.26f, kLeaf, 12, 5)
      .At({0, 0.03f, 0})
      .Box({0.44f, 0.006f, 0.012f}, kLeafVein)
      .Build();
}

// Each body is a sphere of radius 0.15 squashed to 0.26 of its height and depth, so it reaches
// from y 0.021 to 0.099 and sinks a little into the leaf, whose top is near 0.03.
MeshData SardineFood() {  // two grilled sardines with a lemon wedge
  MeshBuilder b;
  for (float z : {-0.055f, 0.055f}) {
    b.At({-0.02f, 0.06f, z}, {}, {1, 0.26f, 0.26f}).Sphere(0.15f, kGrilled, 10, 6);
    b.At({0.15f, 0.06f, z}, {0, 0, 90}, {0.5f, 1, 1}).Cone(0.06f, 0.1f, kGrilled, 6);
    for (float x : {-0.08f, -0.02f, 0.04f})
      b.At({x, 0.096f, z}, {0, 25, 0}).Box({0.012f, 0.004f, 0.07f}, kChar);
  }
  b.At({-0.17f, 0.06f, 0.02f}, {0, 30, 0}, {1, 0.55f, 0.6f}).Sphere(0.06f, kLemon, 8, 5);
  b.At({-0.14f, 0.05f, -0.09f}).Sphere(0.03f, kParsley, 6, 4);
  b.At({-0.11f, 0.05f, -0.11f}).Sphere(0.025f, kParsley, 6, 4);
  return b.Build();
}

MeshData MackerelWare() {  // a slate board
  return MeshBuilder().At({0, 0.015f, 0}).Box({0.48f, 0.03f, 0.22f}, kSlate).Build();
}

MeshData MackerelFood() {  // three nigiri and a little pickled ginger
  MeshBuilder b;
  for (float x : {-0.13f, 0.0f, 0.13f}) {
    // The layers overlap so that no gap shows between them: the rice spans y 0.025 to 0.105, the
    // fish 0.099 to 0.117 and its stripes 0.116 to 0.12. Moving one layer means moving those above
    // it too.
    b.At({x, 0.065f, 0}, {0, 90, 90}).Capsule(0.04f, 0.14f, kRice, 8);
    b.At({x, 0.108f, 0}, {0, 0, 0}, {1, 1, 1}).Box({0.075f, 0.018f, 0.16f}, kMackerel);
    for (float z : {-0.04f, 0.0f, 0.04f})
      b.At({x, 0.118f, z}, {0, 30, 0}).Box({0.07f, 0.004f, 0.012f}, kMackerelStripe);
  }
  b.At({0.2f, 0.05f, 0.07f}, {}, {1, 0.5f, 1}).Sphere(0.035f, kGinger, 8, 4);
  return b.Build();
}

MeshData SnapperWare() {  // a red bowl of rice
  return MeshBuilder()
      .At({0, 0.06f, 0}, {}, {1, 0.55f, 1})
      .Sphere(0.18f, kBowl, 14, 7)
      .At({0, 0.105f, 0})
      .Cylinder(0.165f, 0.012f, kBowlRim, 14)
      .At({0, 0.11f, 0})
      .Cylinder(0.15f, 0.012f, kRice, 14)
      .Build();
}

MeshData SnapperFood() {  // pink slices fanned on the rice, green onion over them
  MeshBuilder b;
  for (int i = 0; i < 5; ++i) {
    // 1.2566 is a fifth of a turn in radians, so the five slices close the ring. The yaw of minus
    // the same angle, in degrees, points each slice's long x axis away from the centre.
    const float a = static_cast<float>(i) * 1.2566f;
    b.At({0.07f * std::cos(a), 0.13f, 0.07f * std::sin(a)}, {0, -glm::degrees(a), 8},
         {1, 0.22f, 0.55f})
        .Sphere(0.075f, kSnapper, 8, 5);
    b.At({0.1f * std::cos(a), 0.142f, 0.1f * std::sin(a)}, {0, -glm::degrees(a), 0})
        .Box({0.03f, 0.008f, 0.05f}, kSnapperSkin);
  }
  for (int i = 0; i < 6; ++i) {
    // Six steps of 1.047, a sixth of a turn; the 0.3 offset keeps the onion from starting in line
    // with the first slice.
    const float a = static_cast<float>(i) * 1.047f + 0.3f;
    b.At({0.03f * std::cos(a), 0.16f, 0.03f * std::sin(a)}).Sphere(0.015f, kOnion, 6, 4);
  }
  return b.Build();
}

MeshData TunaWare() {  // a wooden board on two feet
  // The feet fill y 0 to 0.03 and the board lies on them from 0.03 to 0.06, so the food for this
  // ware is built higher than on a flat one.
  return MeshBuilder()
      .At({0, 0.045f, 0})
      .Box({0.46f, 0.03f, 0.24f}, kGeta)
      .At({-0.15f, 0.015f, 0})
      .Box({0.04f, 0.03f, 0.22f}, kGetaFoot)
      .At({0.15f, 0.015f, 0})
      .Box({0.04f, 0.03f, 0.22f}, kGetaFoot)
      .Build();
}

MeshData TunaFood() {  // red slices leaning in a row, white radish, a dab of wasabi
  MeshBuilder b;
  for (int i = 0; i < 5; ++i) {
    // The slices stand at x -0.12, -0.07, -0.02, 0.03 and 0.08, which leaves the end round x 0.16
    // to the garnish.
    const float x = -0.12f + 0.05f * static_cast<float>(i);
    b.At({x, 0.085f, -0.01f}, {0, 0, -28}).Box({0.035f, 0.07f, 0.12f}, kTuna);
    b.At({x + 0.016f, 0.1f, -0.01f}, {0, 0, -28}).Box({0.006f, 0.05f, 0.11f}, kTunaLight);
  }
  b.At({0.16f, 0.08f, -0.02f}, {}, {1, 0.6f, 1}).Sphere(0.05f, kDaikon, 8, 5);
  b.At({0.16f, 0.11f, 0.07f}).Sphere(0.025f, kWasabi, 6, 4);
  return b.Build();
}

MeshData SwordfishWare() {  // a cast-iron skillet with its handle
  // The lighter disc reaches y 0.042, 0.002 above the iron one, so the two tops do not share a
  // plane and flicker. The handle begins at x 0.22, just where the pan's radius ends.
  return MeshBuilder()
      .At({0, 0.02f, 0})
      .Cylinder(0.22f, 0.04f, kIron, 16)
      .At({0, 0.036f, 0})
      .Cylinder(0.2f, 0.012f, kIronRim, 16)
      .At({0.3f, 0.03f, 0})
      .Box({0.16f, 0.025f, 0.05f}, kIron)
      .Build();
}

MeshData SwordfishFood() {  // a thick round steak, seared across, a lemon slice and greens
  MeshBuilder b;
  b.At({-0.01f, 0.07f, 0}, {}, {1, 1, 0.82f}).Cylinder(0.15f, 0.07f, kSteak, 14);
  // The sear marks lie from y 0.105 to 0.109, directly on the steak's top at 0.07 + 0.035 = 0.105;
  // a thicker steak needs them raised as well.
  for (float z : {-0.08f, -0.03f, 0.02f, 0.07f})
    b.At({-0.01f, 0.107f, z}, {0, 35, 0}).Box({0.26f, 0.004f, 0.014f}, kSear);
  b.At({0.12f, 0.12f, 0.07f}, {70, 0, 20}).Cylinder(0.05f, 0.012f, kLemon, 10);
  b.At({-0.13f, 0.06f, -0.1f}).Sphere(0.03f, kParsley, 6, 4);
  b.At({-0.1f, 0.06f, -0.13f}).Sphere(0.025f, kParsley, 6, 4);
  return b.Build();
}

MeshData PufferfishWare() {  // a round porcelain plate with an indigo rim
  // The rim is what the smaller disc leaves uncovered: porcelain of radius 0.21 over indigo of
  // 0.24 shows a ring 0.03 wide. The porcelain's top is at 0.03 and the indigo's at 0.024, so the
  // white wins in the middle.
  return MeshBuilder()
      .At({0, 0.012f, 0})
      .Cylinder(0.24f, 0.024f, kIndigo, 20)
      .At({0, 0.016f, 0})
      .Cylinder(0.21f, 0.028f, kPorcelain, 20)
      .Build();
}

MeshData PufferfishFood() {  // paper-thin petals in a ring, a dish of ponzu in the middle
  MeshBuilder b;
  for (int i = 0; i < 12; ++i) {
    // Twelve steps of 0.5236, a twelfth of a turn. A petal is about 0.08 wide and its neighbour
    // only 0.063 away, so they overlap; with an even count the two alternating tints also meet
    // correctly where the ring closes.
    const float a = static_cast<float>(i) * 0.5236f;
    b.At({0.12f * std::cos(a), 0.036f, 0.12f * std::sin(a)}, {0, -glm::degrees(a), 6},
         {1, 0.08f, 0.45f})
        .Sphere(0.09f, i % 2 ? kFugu : kFuguEdge, 8, 4);
  }
  // The petals' inner ends reach to 0.12 - 0.09 = 0.03 from the centre, and this dish of radius
  // 0.055 covers them.
  b.At({0, 0.04f, 0}).Cylinder(0.055f, 0.03f, kPorcelain, 10);
  b.At({0, 0.056f, 0}).Cylinder(0.045f, 0.004f, kPonzu, 10);
  b.At({0.04f, 0.05f, 0.15f}).Sphere(0.022f, kOnion, 6, 4);
  return b.Build();
}

// Laid across the dish, resting on the ware's edge.
MeshData Chopsticks() {
  MeshBuilder b;
  // The z that sets a stick apart also turns it: 0.012 * 300 is 3.6 degrees, one way for each
  // stick, so the pair is not parallel.
  for (float z : {-0.012f, 0.012f}) {
    b.At({0, 0.16f, z}, {0, z * 300, 6}).Box({0.36f, 0.014f, 0.014f}, kStick);
    b.At({-0.17f, 0.14f, z}, {0, z * 300, 6}).Box({0.05f, 0.016f, 0.016f}, kStickTip);
  }
  return b.Build();
}

// The rail's plate: a white dish with an orange rim, its top at y 0.03.
MeshData RailPlate() {
  // Made like the pufferfish's plate: the inner disc is 0.04 smaller in radius and 0.006 higher,
  // which leaves the orange ring.
  return MeshBuilder()
      .At({0, 0.012f, 0})
      .Cylinder(0.3f, 0.024f, kPlateRim, 18)
      .At({0, 0.016f, 0})
      .Cylinder(0.26f, 0.028f, kPlate, 18)
      .Build();
}

// ---- the menu's icons: each dish from above on a round white plate.

Color OnPlate(vec2 p, Color food, float foodAlpha) {
  // Here p runs from -1 to 1 across the icon. The callers pass a foodAlpha of 1 or 0, which only
  // tells whether food covers this point; food wins at any radius, even over the rim. Without
  // food, a radius of 0.5 gives the plate, 0.9 the rim and 0.97 a transparent corner.
  const float r = glm::length(p);
  if (foodAlpha > 0) return food;
  if (r < 0.82f) return kPlate;
  if (r < 0.95f) return kPlateRim;
  return {0, 0, 0, 0};
}

bool InEllipse(vec2 p, vec2 centre, vec2 radius) {
  // Dividing by the radii turns the ellipse into a unit circle. For centre (0.05, 0.2) and radii
  // (0.5, 0.15), the point (0.3, 0.2) becomes (0.5, 0), whose square 0.25 is below 1: inside.
  // Neither radius may be 0.
  const vec2 q = (p - centre) / radius;
  return glm::dot(q, q) < 1;
}

Color SardineIcon(vec2 uv) {
  const vec2 p = uv * 2.f - 1.f;
  // The fish come before the lemon and the leaf, so they cover both. Across a fish the char
  // repeats every 1/6 of p.x and takes a fifth of each period; the + 10 keeps fmod's input
  // positive, since its result would otherwise turn negative left of the centre.
  if (InEllipse(p, {0.05f, 0.2f}, {0.5f, 0.15f}) || InEllipse(p, {0.05f, -0.2f}, {0.5f, 0.15f}))
    return OnPlate(p, std::abs(std::fmod(p.x * 6 + 10, 1.f)) < 0.2f ? kChar : kGrilled, 1);
  if (InEllipse(p, {-0.5f, 0}, {0.16f, 0.22f})) return OnPlate(p, kLemon, 1);
  if (InEllipse(p, {0, 0}, {0.78f, 0.48f})) return OnPlate(p, kLeaf, 1);
  return OnPlate(p, {}, 0);
}

Color MackerelIcon(vec2 uv) {
  const vec2 p = uv * 2.f - 1.f;
  for (float x : {-0.42f, 0.f, 0.42f}) {
    // The absolute offset folds a piece onto one quarter, so a single pair of limits tests all
    // four sides. The fish's limits are smaller than the rice's, which leaves a white border of
    // 0.04 at the sides and 0.06 at the ends.
    const vec2 q = glm::abs(p - vec2(x, 0));
    if (q.x < 0.17f && q.y < 0.36f)
      return OnPlate(p, q.x < 0.13f && q.y < 0.3f ? kMackerel : kRice, 1);
  }
  if (std::abs(p.x) < 0.7f && std::abs(p.y) < 0.5f) return OnPlate(p, kSlate, 1);
  return OnPlate(p, {}, 0);
}

Color SnapperIcon(vec2 uv) {
  const vec2 p = uv * 2.f - 1.f;
  const float r = glm::length(p);
  // Swings between 1 and -1 five times round the centre, so the flower's edge below runs from
  // radius 0.52 down to 0.32 and stays inside the rice at 0.56.
  const float petal = std::cos(5 * std::atan2(p.y, p.x));
  if (r < 0.18f) return OnPlate(p, kOnion, 1);
  if (r < 0.42f + 0.1f * petal) return OnPlate(p, kSnapper, 1);
  if (r < 0.56f) return OnPlate(p, kRice, 1);
  if (r < 0.7f) return OnPlate(p, kBowl, 1);
  return OnPlate(p, {}, 0);
}

Color TunaIcon(vec2 uv) {
  const vec2 p = uv * 2.f - 1.f;
  for (int i = 0; i < 4; ++i) {
    // The slices are 0.24 apart but 0.26 wide, so neighbours overlap by 0.02 and the left one,
    // tested first, lies on top.
    const float x = -0.45f + 0.24f * static_cast<float>(i);
    if (InEllipse(p, {x, 0.02f}, {0.13f, 0.3f})) return OnPlate(p, i % 2 ? kTunaLight : kTuna, 1);
  }
  if (InEllipse(p, {0.5f, -0.05f}, {0.13f, 0.13f})) return OnPlate(p, kWasabi, 1);
  if (std::abs(p.x) < 0.72f && std::abs(p.y) < 0.42f) return OnPlate(p, kGeta, 1);
  return OnPlate(p, {}, 0);
}

Color SwordfishIcon(vec2 uv) {
  const vec2 p = uv * 2.f - 1.f;
  // The lemon is a slanted band cut to an ellipse, tested before the steak so that it lies over
  // it.
  if (std::abs(p.y - 0.1f - 0.3f * (p.x - 0.2f)) < 0.07f &&
      InEllipse(p, {0.25f, 0.18f}, {0.2f, 0.1f}))
    return OnPlate(p, kLemon, 1);
  if (InEllipse(p, {-0.05f, 0}, {0.42f, 0.36f}))
    return OnPlate(p, std::fmod(std::abs(p.x + p.y * 0.7f) * 5, 1.f) < 0.18f ? kSear : kSteak, 1);
  if (InEllipse(p, {0, 0}, {0.62f, 0.55f})) return OnPlate(p, kIron, 1);
  // The handle runs on over the plate's orange rim and ends at 0.92, short of the transparent
  // border at 0.95.
  if (p.x > 0.55f && p.x < 0.92f && std::abs(p.y) < 0.09f) return OnPlate(p, kIron, 1);
  return OnPlate(p, {}, 0);
}

Color PufferfishIcon(vec2 uv) {
  const vec2 p = uv * 2.f - 1.f;
  const float r = glm::length(p);
  // The position within one of twelve petals, from 0 to 1. The angle gives -6 to 6 and the + 12
  // makes it positive for fmod: straight up is 3 + 12 = 15, so 0, a seam. The outline below is 0.6
  // at a petal's middle and 0.56 at its seams.
  const float petal = std::fmod(std::atan2(p.y, p.x) * 12 / glm::two_pi<float>() + 12, 1.f);
  if (r < 0.14f) return OnPlate(p, kPonzu, 1);
  if (r < 0.2f) return OnPlate(p, kPorcelain, 1);
  if (r < 0.6f - 0.08f * std::abs(petal - 0.5f))
    return OnPlate(p, petal < 0.08f ? kFuguEdge : kFugu, 1);
  if (r < 0.82f) return OnPlate(p, r < 0.74f ? kPorcelain : kIndigo, 1);
  return OnPlate(p, {}, 0);
}

// One dish's row. The kind becomes part of three registered names, so respelling it renames them
// all.
struct DishLook {
  const char* kind;
  MeshData (*ware)();
  MeshData (*food)();
  Color (*icon)(vec2 uv);
};

constexpr DishLook kDishes[] = {
    {"Sardine", SardineWare, SardineFood, SardineIcon},
    {"Mackerel", MackerelWare, MackerelFood, MackerelIcon},
    {"Snapper", SnapperWare, SnapperFood, SnapperIcon},
    {"Tuna", TunaWare, TunaFood, TunaIcon},
    {"Swordfish", SwordfishWare, SwordfishFood, SwordfishIcon},
    {"Pufferfish", PufferfishWare, PufferfishFood, PufferfishIcon},
};

}  // namespace

void RegisterDishLooks() {
  for (const DishLook& dish : kDishes) {
    // A std::string, because "Dish_" + dish.kind would add two pointers and not compile. "Tuna"
    // gives Dish_Tuna_Ware, Dish_Tuna_Food and Icon_Dish_Tuna.
    const std::string kind = dish.kind;
    MeshLibrary::Register("Dish_" + kind + "_Ware", dish.ware);
    MeshLibrary::Register("Dish_" + kind + "_Food", dish.food);
    Atlas::RegisterSprite("Icon_Dish_" + kind, Atlas::Smoothed(dish.icon));
  }
  MeshLibrary::Register("Chopsticks", Chopsticks);
  MeshLibrary::Register("RailPlate", RailPlate);
}
