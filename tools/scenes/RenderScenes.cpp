/*
 * Fills a world with one of two scenes: a small one that shows many kinds of drawn things side by
 * side, and a stress scene that repeats a few kinds in large numbers. Both are put together from
 * the same helpers: Place makes an object, Shape gives it a mesh and a colour, and Widget hangs
 * interface parts on a canvas. Building happens once; after that the small components Orbit,
 * ScrollLine and GlowSweep keep their parts of the test scene moving, driven by Time::time(). The
 * test scene names meshes that RegisterModels adds, so that call has to come first.
 */
#include "tools/scenes/RenderScenes.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

using namespace engine;

namespace tools {

namespace {

// Circles its start point, for the trail.
struct Orbit : Component {
  vec3 centre{0};
  float radius = 1.5f, speed = 1.5f;
  // Read once, before the first Update moves the object; reading it later would make the circle
  // drift with the object.
  void Start() override { centre = transform().Position(); }
  void Update() override {
    // The angle grows by 1.5 radians a second, so a lap takes 2 pi / 1.5, about 4.2 seconds. The
    // height never changes, since the offset has no y part.
    float a = Time::time() * speed;
    transform().SetPosition(centre + vec3(std::cos(a), 0, std::sin(a)) * radius);
  }
};

// Scrolls the pattern of a line along it, as a guiding arrow does.
struct ScrollLine : Component {
  void Update() override {
    auto* line = GetComponent<LineRenderer>();
    // The offset comes from the total time, not from a step per frame, so the pattern moves 2
    // units a second at any frame rate.
    line->material.SetTextureOffset("_MainTex", vec2(-Time::time() * 2, 0));
  }
};

// Sweeps a copy of the "GlowLine" material over its mesh again and again.
struct GlowSweep : Component {
  void Start() override {
    // Without a "GlowLine" material nothing is added, and the size check in Update then keeps the
    // component idle.
    if (const Material* glow = Material::Load("GlowLine"))
      GetComponent<MeshRenderer>()->materials.push_back(*glow);
  }
  void Update() override {
    auto* r = GetComponent<MeshRenderer>();
    Camera* camera = Camera::main();
    if (r->materials.size() < 2 || !camera) return;
    Bounds b = r->bounds();
    // Holds min x, max x, min y, max y of the mesh on screen. It starts inside out, so the first
    // corner replaces all four values.
    vec4 bound(1e9f, -1e9f, 1e9f, -1e9f);
    for (int i = 0; i < 8; ++i) {
      // The three low bits of i pick the sign on each axis, which gives the eight corners once
      // each: i = 5 has bits 1 and 4 set and means (+x, -y, +z).
      vec3 corner = b.center + b.extents * vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
      vec3 v = camera->WorldToViewportPoint(corner);
      bound = vec4(glm::min(bound.x, v.x), glm::max(bound.y, v.x), glm::min(bound.z, v.y),
                   glm::max(bound.w, v.y));
    }
    // Runs from 0 to 1 every 1.5 seconds. At 2 s it is 0.5 / 1.5 = 1/3, and the texture offset
    // below is then (1/3, -1/3) on its way from (1, -1) to (-1, 1).
    float k = std::fmod(Time::time(), 1.5f) / 1.5f;
    r->materials[1].SetVector("_ScreenBound", bound);
    r->materials[1].SetTextureOffset("_GlowTex", glm::mix(vec2(1, -1), vec2(-1, 1), k));
  }
};

// The object gets no parent, so the local position, angles and scale set here are also its place
// in the world.
GameObject& Place(World& world, const char* name, vec3 position, vec3 euler = vec3(0),
                  vec3 scale = vec3(1)) {
  GameObject& o = world.CreateObject(name);
  o.transform().SetLocalPosition(position);
  o.transform().SetLocalEulerAngles(euler);
  o.transform().SetLocalScale(scale);
  return o;
}

MeshRenderer& Shape(World& world, const char* name, const char* mesh, vec3 position, Color color,
                    vec3 scale = vec3(1)) {
  auto& r = Place(world, name, position, vec3(0), scale).AddComponent<MeshRenderer>();
  r.mesh = mesh;
  r.material().color = color;
  return r;
}

// Hands back the sun, not the camera, so that the caller can go on to set its shadows. `fog`
// carries the start distance in x and the end distance in y.
Light& AddCameraAndSun(World& world, vec3 cameraAt, float pitch, vec2 fog) {
  GameObject& eye = Place(world, "Main Camera", cameraAt, vec3(pitch, 0, 0));
  eye.SetTag("MainCamera");
  Camera& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 60;
  camera.fogStart = fog.x;
  camera.fogEnd = fog.y;
  return Place(world, "Sun", vec3(0, 10, 0), vec3(55, -35, 0)).AddComponent<Light>();
}

// A widget of a canvas, its edges at offsets from its anchors.
template <class T>
T& Widget(GameObject& parent, vec2 anchorMin, vec2 anchorMax, vec2 offsetMin, vec2 offsetMax) {
  GameObject& o = parent.world().CreateObject("Widget", &parent.transform());
  auto& r = o.AddComponent<RectTransform>();
  r.anchorMin = anchorMin;
  r.anchorMax = anchorMax;
  r.SetOffsets(offsetMin, offsetMax);
  return o.AddComponent<T>();
}

// A title with a drop shadow across the top of the screen canvas `hud`.
void AddTitle(GameObject& hud, const char* text) {
  // The shadow is created first, which makes the title the later of the two siblings. The shadow's
  // rectangle is the title's moved 3 right and 3 down.
  for (bool shadow : {true, false}) {
    vec2 shift = shadow ? vec2(3, -3) : vec2(0);
    auto& title = Widget<UIText>(hud, {0, 1}, {1, 1}, vec2(0, -130) + shift, vec2(0, -40) + shift);
    title.text = text;
    title.fontSize = 60;
    if (shadow) title.color = {0, 0, 0, 0.35f};
    title.gameObject().SetName(shadow ? "TitleShadow" : "Title");
  }
}

// The title, the money, a panel at the bottom of the screen with a hint and a progress ring,
// and a sign over the blue box on a canvas in the world.
void AddInterface(World& world) {
  GameObject& hud = world.CreateObject("Interface");
  hud.AddComponent<Canvas>();
  AddTitle(hud, "Shoreline Kitchen");
  auto& money = Widget<UIText>(hud, {1, 1}, {1, 1}, {-220, -200}, {-40, -140});
  money.text = "125";
  money.fontSize = 48;
  money.alignment = TextAnchor::MiddleRight;
  money.color = {1, 0.9f, 0.3f, 1};
  // Anchored to both bottom corners, so it follows the screen's width with 40 left free at each
  // side and is 170 - 40 = 130 high.
  auto& panel = Widget<UIImage>(hud, {0, 0}, {1, 0}, {40, 40}, {-40, 170});
  panel.sprite = "RoundedRect";
  panel.color = {0.1f, 0.2f, 0.3f, 0.75f};
  // Starts 150 from the panel's left edge, clear of the ring, which ends at 125.
  auto& hint = Widget<UIText>(panel.gameObject(), {0, 0}, {1, 1}, {150, 0}, {-20, 0});
  hint.text = "Drag to walk";
  hint.fontSize = 40;
  hint.alignment = TextAnchor::MiddleLeft;
  auto& back = Widget<UIImage>(panel.gameObject(), {0, 0.5f}, {0, 0.5f}, {25, -50}, {125, 50});
  back.sprite = "Ring";
  back.color = {1, 1, 1, 0.25f};
  // A child stretched over `back` with no offsets, so the filled part lies exactly on the faint
  // full ring and shows 0.7 of it.
  auto& ring = Widget<UIImage>(back.gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  ring.sprite = "Ring";
  ring.type = ImageType::Filled;
  ring.fillOrigin = 2;
  ring.fillAmount = 0.7f;
  ring.color = {1, 0.85f, 0.25f, 1};

  // The scale turns canvas units into world units: 160 by 70 becomes 1.6 by 0.7. The 45 degree
  // tilt equals the test camera's pitch, so the sign faces the view.
  GameObject& board = Place(world, "Sign", vec3(3, 2.1f, 0), vec3(45, 0, 0), vec3(0.01f));
  board.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
  board.AddComponent<RectTransform>().sizeDelta = {160, 70};
  auto& plate = Widget<UIImage>(board, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  plate.sprite = "RoundedRect";
  plate.color = {1, 1, 1, 0.9f};
  auto& level = Widget<UIText>(board, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  level.text = "LV 2";
  level.fontSize = 48;
  level.color = {0.15f, 0.2f, 0.3f, 1};
}

void RegisterModels() {
  // Both models are registered together, so finding one means both are there, and building a
  // second scene in the same program adds nothing.
  if (MeshLibrary::Find("Tree")) return;
  MeshLibrary::Register("Tree", MeshBuilder()
                                    .At(vec3(0, 0.5f, 0))
                                    .Cylinder(0.12f, 1, {0.55f, 0.38f, 0.22f, 1}, 6)
                                    .At(vec3(0, 1.5f, 0))
                                    .Cone(0.6f, 1.4f, {0.3f, 0.68f, 0.32f, 1}, 7)
                                    .Build());
  MeshLibrary::Register("Boat", MeshBuilder()
                                    .At(vec3(0, 0.2f, 0))
                                    .Box(vec3(1.2f, 0.4f, 2.6f), {0.95f, 0.95f, 0.92f, 1})
                                    .At(vec3(0, 0.55f, -0.3f))
                                    .Box(vec3(0.8f, 0.5f, 0.9f), {0.9f, 0.35f, 0.3f, 1})
                                    .At(vec3(0, 1.2f, 0.5f))
                                    .Cylinder(0.05f, 1.6f, {0.5f, 0.35f, 0.2f, 1}, 5)
                                    .Build());
}

}  // namespace

// DrawListAllocationTest counts on this scene to yield instances, glows, outlines, interface
// vertices and more than 100 effects; removing things here can make it fail.
void BuildRenderTestScene(World& world) {
  RegisterModels();
  // Looking down at 45 degrees from 10 up, the view's centre meets the ground at z = 1, about 14.1
  // away, which is short of the 16 where the fog starts.
  AddCameraAndSun(world, vec3(0, 10, -9), 45, vec2(16, 38)).shadowDistance = 16;
  // Lies 0.08 below the sand so that the two flat surfaces never share a plane.
  Shape(world, "Sea", "Grid", vec3(0, -0.08f, 6), {0.16f, 0.5f, 0.78f, 1}, vec3(4.4f, 1, 4))
      .material()
      .shading = Shading::Water;
  Shape(world, "Sand", "Plane", vec3(0, 0, 0), {0.96f, 0.87f, 0.64f, 1}, vec3(1.4f, 1, 1.2f));

  Shape(world, "RedBox", "Cube", vec3(-3, 0.5f, 0), {0.9f, 0.2f, 0.18f, 1}).castShadows = true;
  Shape(world, "GreenBox", "Cube", vec3(0, 0.5f, 2), {0.25f, 0.8f, 0.3f, 1}).castShadows = true;
  Shape(world, "BlueBox", "Cube", vec3(3, 0.5f, 0), {0.2f, 0.35f, 0.9f, 1}).castShadows = true;
  auto& sphere =
      Shape(world, "WhiteSphere", "Sphere", vec3(-1.2f, 1.4f, -2.5f), {1, 1, 1, 1}, vec3(1.2f));
  sphere.castShadows = true;
  Shape(world, "OrangeSphere", "Sphere", vec3(1.6f, 0.45f, -2.2f), {1, 0.6f, 0.2f, 1}, vec3(0.9f))
      .gameObject()
      .AddComponent<Outline>()
      .outlineWidth = 4;
  Shape(world, "Capsule", "Capsule", vec3(3.8f, 1, 3.2f), {0.7f, 0.5f, 0.9f, 1}).castShadows = true;
  Shape(world, "Glowing", "Cube", vec3(-3.6f, 0.4f, 3.4f), {0.95f, 0.8f, 0.3f, 1}, vec3(0.8f))
      .gameObject()
      .AddComponent<GlowSweep>();
  Shape(world, "Tree", "Tree", vec3(-5, 0, 5), {1, 1, 1, 1}, vec3(1.4f)).castShadows = true;
  Shape(world, "Tree2", "Tree", vec3(5.2f, 0, 5.5f), {1, 1, 1, 1}, vec3(1.1f)).castShadows = true;
  auto& boat = Shape(world, "Boat", "Boat", vec3(2.5f, 0, 9), {1, 1, 1, 1});
  boat.transform().SetLocalEulerAngles(vec3(0, 30, 0));

  // Turned by 90 degrees to lie flat, and raised by 0.03 to stay clear of the sand's surface.
  auto& marker = Place(world, "Marker", vec3(0, 0.03f, -1), vec3(90, 0, 0), vec3(2.2f))
                     .AddComponent<SpriteRenderer>();
  marker.sprite = "Ring";
  marker.color = {1, 1, 1, 0.6f};

  auto& splash = Place(world, "Splash", vec3(-2.5f, 0, 8)).AddComponent<ParticleSystem>();
  splash.loop = true;
  splash.emissionRate = 30;
  splash.gravityModifier = 0.6f;
  splash.startColor = {0.9f, 0.97f, 1, 0.9f};
  // The start colour with no alpha, so particles fade out without changing hue.
  splash.endColor = {0.9f, 0.97f, 1, 0};
  splash.Play();

  auto& arrow = Place(world, "Arrow", vec3(0)).AddComponent<LineRenderer>();
  // Leads from the middle of the marker to just before the green box, whose near face is at z = 2
  // - 0.5 = 1.5.
  arrow.positions = {vec3(0, 0.05f, -1), vec3(0, 0.05f, 1.3f)};
  arrow.width = 0.45f;
  arrow.material.texture = "Chevron";
  arrow.material.color = {1, 1, 1, 0.9f};
  arrow.gameObject().AddComponent<ScrollLine>();

  auto& runner =
      Shape(world, "Runner", "Sphere", vec3(1.5f, 0.3f, 4.5f), {1, 0.85f, 0.2f, 1}, vec3(0.5f));
  runner.gameObject().AddComponent<Orbit>();
  runner.gameObject().AddComponent<TrailRenderer>().color = {1, 1, 1, 0.8f};

  auto& label = Place(world, "Label", vec3(0, 1.6f, 2), vec3(50, 0, 0)).AddComponent<TextMesh>();
  label.text = "Grill";
  label.characterSize = 0.7f;
  label.color = {0.15f, 0.2f, 0.3f, 1};

  AddInterface(world);
}

void BuildRenderStressScene(World& world, int boxes, int sprites, int texts) {
  AddCameraAndSun(world, vec3(0, 34, -30), 50, vec2(60, 140));
  Shape(world, "Ground", "Plane", vec3(0), {0.96f, 0.87f, 0.64f, 1}, vec3(8, 1, 8));
  int columns = 100;
  // Fills rows of 100 along x, the integer division giving the row. Box 250 is column 50 of row 2,
  // so x is 0 and z is -18, placed at (0, 0.3, -14.4). Steps of 0.8 leave gaps of 0.3 between
  // boxes 0.5 wide.
  for (int i = 0; i < boxes; ++i) {
    float x = float(i % columns) - columns / 2.f, z = float(i / columns) - 20;
    Color c{0.4f + 0.5f * float(i % 7) / 7, 0.4f + 0.5f * float(i % 5) / 5, 0.5f, 1};
    Shape(world, "Box", "Cube", vec3(x * 0.8f, 0.3f, z * 0.8f), c, vec3(0.5f));
  }
  // Rows of 20, spaced 2 apart: sprite 45 is column 5 of row 2, at x = -10 and z = -4. Sprites
  // made one after the other always differ in image.
  for (int i = 0; i < sprites; ++i) {
    auto& s = Place(world, "Sprite", vec3(float(i % 20) * 2 - 20, 3, float(i / 20) * 2 - 8),
                    vec3(50, 0, 0))
                  .AddComponent<SpriteRenderer>();
    s.sprite = i % 2 ? "Circle" : "RoundedRect";
    s.color = {1, 1, 1, 0.7f};
  }
  for (int i = 0; i < texts; ++i) {
    auto& t =
        Place(world, "Text", vec3(float(i % 10) * 4 - 18, 5, float(i / 10) * 4 - 6), vec3(50, 0, 0))
            .AddComponent<TextMesh>();
    // Numbered from 1, so each label has a text of its own: i = 23 reads "Table 24" and stands at
    // x = -6, z = 2.
    t.text = "Table " + std::to_string(i + 1);
    t.characterSize = 0.8f;
  }
  GameObject& hud = world.CreateObject("Interface");
  hud.AddComponent<Canvas>();
  AddTitle(hud, "Stress");
}

}  // namespace tools
