/*
 * Builds small scenes in a World and checks what DrawListBuilder makes of them: which meshes,
 * sprites, texts, outlines, shadows and canvas widgets come out, in what order and with what
 * values. Most tests fill the fixture's world, call Build with its camera and read the DrawList
 * back; the canvas tests call BuildHud and read the vertices of a HudList. A batch holds only a
 * range, so a test follows its first and count into list.instances to reach matrices and colours.
 * Scenes must be complete before the build, since a later change shows only after building again.
 * The remaining tests check the atlas and mesh library that the builder draws on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

using namespace engine;

namespace {

// Googletest makes a new fixture for each TEST_F, so worlds and lists do not leak between tests,
// while the screen size is global and is set again here. Members initialise in the order declared:
// world must stay above camera, which is created in it. The constructor's body, and so SetSize,
// runs after them all.
struct DrawListTest : ::testing::Test {
  DrawListTest() { Screen::SetSize(720, 1280); }
  World world;
  Camera& camera = world.CreateObject("eye").AddComponent<Camera>();  // at the origin, along +z
  // A function-local static is constructed on the first call and lives until the program ends, so
  // the fixtures share one atlas and it outlives each builder that was given it.
  static const Atlas& SharedAtlas() {
    static const Atlas atlas;
    return atlas;
  }
  DrawListBuilder builder{SharedAtlas()};
  DrawList list;

  // The mesh name doubles as the object's name. The renderer is returned by reference so that a
  // test can go on to change its material, object or transform before the build.
  MeshRenderer& Mesh(const char* mesh, vec3 at, Color color = {}) {
    GameObject& o = world.CreateObject(mesh);
    o.transform().SetPosition(at);
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = mesh;
    r.material().color = color;
    return r;
  }
  // Looks through the opaque batches only and returns the first match. The name must be one the
  // library knows, because the result of Find is dereferenced unchecked.
  MeshBatch Batch(const char* mesh, Shading shading) const {
    for (const MeshBatch& b : list.opaque)
      if (b.mesh == *MeshLibrary::Find(mesh) && b.shading == shading) return b;
    // With no match the count is 0, so a missing batch fails the caller's count check. The mesh id
    // 0 here means nothing by itself.
    return {0, shading, 0, 0};
  }
};

TEST_F(DrawListTest, EqualMeshesShareOneBatchAndOnlyVisibleOnesAreDrawn) {
  // Same mesh and same shading, so these three are expected as one batch; red marks them for the
  // colour check on the instances.
  for (float x : {-1.f, 0.f, 1.f}) Mesh("Cube", vec3(x, 0, 8), {1, 0, 0, 1});
  Mesh("Sphere", vec3(0, 2, 8));
  // Only this cube may turn Unlit: the Lit count of three below also relies on the change not
  // reaching the other cubes' materials.
  Mesh("Cube", vec3(0, -2, 8)).material().shading = Shading::Unlit;
  Mesh("Cube", vec3(0, 0, -8));                   // behind the camera
  Mesh("Cube", vec3(0, 0, 8)).SetEnabled(false);  // switched off
  // This switches off the whole object, where the line above switches off just the renderer; both
  // must keep the cube out.
  Mesh("Cube", vec3(0, 0, 8)).gameObject().SetActive(false);
  Mesh("Cube", vec3(0, 0, 8)).gameObject().SetLayer(5);
  // Clears bit 5 and leaves the other layers' bits set, so only the cube on layer 5 is masked out.
  camera.cullingMask = ~(1u << 5);

  builder.Build(camera, list);
  // Lit cubes, lit sphere and unlit cube. The four hidden cubes would not add a batch but would
  // raise the Lit count, which is why the counts are checked too.
  EXPECT_EQ(list.opaque.size(), 3u);
  MeshBatch cubes = Batch("Cube", Shading::Lit);
  ASSERT_EQ(cubes.count, 3u);
  EXPECT_EQ(Batch("Sphere", Shading::Lit).count, 1u);
  EXPECT_EQ(Batch("Cube", Shading::Unlit).count, 1u);
  std::vector<float> xs;
  for (uint32_t i = cubes.first; i < cubes.first + cubes.count; ++i) {
    // glm matrices are stored by column, and column 3 holds the translation, so this is the
    // instance's world x.
    xs.push_back(list.instances[i].model[3].x);
    EXPECT_EQ(list.instances[i].color, vec4(1, 0, 0, 1));
  }
  // The three cubes are side by side, and their order within the batch is not what this test
  // settles, so the positions are sorted before comparing.
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<float>{-1, 0, 1}));
}

TEST_F(DrawListTest, WaterBatchesApartFromOtherShadingsAndTheListCarriesGameTime) {
  // The three opaque grids differ in height, -1, -2 and -3, so that the y read back below tells
  // which object landed in which batch.
  Mesh("Grid", vec3(0, -1, 8)).material().shading = Shading::Water;
  Mesh("Grid", vec3(0, -2, 8));
  Mesh("Grid", vec3(0, -3, 8)).material().shading = Shading::Unlit;
  Mesh("Grid", vec3(0, -1, 12), {1, 1, 1, 0.6f}).material().shading = Shading::Water;
  // Two frames of 0.25 s add up to the 0.5 s expected in list.time. They must run before Build,
  // which is when the list takes the time.
  world.Frame(0.25f);
  world.Frame(0.25f);
  builder.Build(camera, list);
  EXPECT_EQ(list.opaque.size(), 3u);
  for (Shading s : {Shading::Water, Shading::Lit, Shading::Unlit}) {
    // Water 10 m across is drawn with a coarser grid; the other shadings keep theirs.
    MeshId mesh = s == Shading::Water ? MeshLibrary::WaterGrid(10) : *MeshLibrary::Find("Grid");
    // Batch() cannot be used here: it looks a mesh up by name, while water is drawn with whichever
    // grid id WaterGrid picks.
    MeshBatch b{0, s, 0, 0};
    for (const MeshBatch& o : list.opaque)
      if (o.mesh == mesh && o.shading == s) b = o;
    ASSERT_EQ(b.count, 1u);
    EXPECT_EQ(list.instances[b.first].model[3].y, s == Shading::Water ? -1
                                                  : s == Shading::Lit ? -2
                                                                      : -3);
  }
  ASSERT_EQ(list.transparent.size(), 1u);  // see-through water is sorted with the rest
  EXPECT_EQ(list.transparent[0].shading, Shading::Water);
  EXPECT_FLOAT_EQ(list.time, 0.5f);
}

TEST(WaterGridTest, WaterIsDrawnWithTheCoarsestGridWhoseCellsStayWithinTheLimit) {
  struct Case {
    float size;
    const char* grid;
  };
  // Grid has 64 cells a side, so 44 across gives cells of about 0.69. At 200 across they are about
  // 3.1 wide and Grid is still the answer, so the largest sizes stay with it; likewise 0.5 gets
  // the same Grid8 as 4.
  for (Case c : {Case{44, "Grid"}, Case{20, "Grid32"}, Case{10, "Grid16"}, Case{4, "Grid8"},
                 Case{0.5f, "Grid8"}, Case{200, "Grid"}})
    EXPECT_EQ(MeshLibrary::WaterGrid(c.size), *MeshLibrary::Find(c.grid)) << c.size;
}

TEST_F(DrawListTest, TheShadowMapFitsTheGroundTheCameraSeesAndHoldsItsTexelsStill) {
  Light& sun = world.CreateObject("sun").AddComponent<Light>();
  sun.transform().SetRotation(Euler(vec3(50, -30, 0)));
  camera.transform().SetPosition(vec3(3, 12, -10));
  camera.transform().SetRotation(Euler(vec3(50, 0, 0)));
  builder.Build(camera, list);
  EXPECT_FALSE(list.shadow.enabled);  // round shadows only, unless the light asks

  sun.shadowDistance = 30;
  builder.Build(camera, list);
  ASSERT_TRUE(list.shadow.enabled);
  // A copy, because the next Build writes list.shadow again and the old matrix is compared with
  // the new one.
  const glm::mat4 map = list.shadow.viewProjection;
  // Leaves out the division by w, which is right for a parallel projection, where w stays 1.
  auto inMap = [&](const glm::mat4& m, vec3 p) { return vec3(m * vec4(p, 1)); };
  // The map covers -1 to 1 on each axis. Asking for 0.9 across leaves a margin at the edges, while
  // depth only has to lie within the range.
  auto inside = [&](vec3 p) {
    vec3 q = inMap(map, p);
    return std::max(std::abs(q.x), std::abs(q.y)) < 0.9f && std::abs(q.z) < 1;  // unfaded
  };
  // Every ground point on screen, and the things standing there, are in the map.
  for (float x : {0.f, 0.5f, 1.f})
    for (float y : {0.f, 0.5f, 1.f}) {
      // Viewport coordinates run from 0 to 1, so the loops try the four corners, the middles of
      // the edges and the centre of the screen.
      Ray ray = camera.ViewportPointToRay(vec3(x, y, 0));
      // Solves origin.y + t * direction.y = 0 for the ground plane y = 0. This needs a ray that
      // points downward, which the camera's 50 degree pitch is there to give.
      vec3 ground = ray.GetPoint(-ray.origin.y / ray.direction.y);
      EXPECT_TRUE(inside(ground)) << x << ", " << y;
      EXPECT_TRUE(inside(ground + vec3(0, 3, 0))) << x << ", " << y;
    }
  // Fitted to the view: far less than the square of the shadow distance round it.
  vec2 across(glm::length(vec3(map[0][0], map[1][0], map[2][0])),
              glm::length(vec3(map[0][1], map[1][1], map[2][1])));
  // The length of a matrix row is clip units per world unit, and clip space is 2 wide, so the map
  // covers 2 / across.x by 2 / across.y. With 0.05 both ways that is 40 by 40, or 1600, under the
  // limit of 1800: half the square whose side is twice the shadow distance of 30.
  EXPECT_LT(4 / (across.x * across.y), 0.5f * 60 * 60);
  // Nearer the sun is nearer in depth: a roof shades the floor below it.
  const vec3 looked =
      camera.ViewportPointToRay(vec3(0.5f, 0.5f, 0)).GetPoint(12 / std::sin(glm::radians(50.f)));
  // Forward() is the way the light travels, so its negative leads back toward the sun.
  vec3 towardSun = -sun.transform().Forward();
  EXPECT_LT(inMap(map, looked + towardSun * 5.f).z, inMap(map, looked).z);
  // Moving along the light's direction must not shift the point across the map; otherwise the roof
  // and the floor it shades would be looked up in different places.
  EXPECT_LT(glm::distance(vec2(inMap(map, looked + towardSun * 5.f)), vec2(inMap(map, looked))),
            1e-3f);

  // The camera moves a little: the map keeps its size and moves by whole texels, and its
  // depths hold still (they move in steps too), so the map need not be drawn again.
  camera.transform().SetPosition(vec3(3.37f, 12.2f, -9.71f));
  builder.Build(camera, list);
  const glm::mat4& moved = list.shadow.viewProjection;
  for (int axis = 0; axis < 2; ++axis) {
    EXPECT_FLOAT_EQ(moved[0][axis], map[0][axis]);
    // Clip space is 2 wide over kShadowMapSize texels, so half the map size turns a shift in clip
    // units into texels. A shift of 2 / kShadowMapSize is exactly one texel.
    float texels = (moved[3][axis] - map[3][axis]) * kShadowMapSize / 2;
    EXPECT_NEAR(texels, std::round(texels), 1e-2f) << axis;
  }
  // Compared exactly, not nearly: this small move must stay within one depth step, so the depth
  // offset does not change at all.
  EXPECT_EQ(moved[3][2], map[3][2]);
}

TEST_F(DrawListTest, ShadowCastersAreTheOpaqueMeshesInTheSunsBoxSeenOrNot) {
  Light& sun = world.CreateObject("sun").AddComponent<Light>();
  sun.transform().SetRotation(Euler(vec3(50, -30, 0)));
  sun.shadowDistance = 30;
  camera.transform().SetPosition(vec3(0, 12, -10));
  camera.transform().SetRotation(Euler(vec3(50, 0, 0)));
  Mesh("Cube", vec3(0, 0.5f, 0));  // in view
  // Off screen, up toward the sun from the ground in view: its shadow falls in view.
  const vec3 aloft = vec3(0, 0, 0.07f) - sun.transform().Forward() * 12.f;
  // Makes sure of the scene itself: were the sphere on screen, finding it among the casters would
  // not show that unseen meshes are kept.
  vec3 seen = camera.WorldToViewportPoint(aloft);
  ASSERT_TRUE(seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1);
  Mesh("Sphere", aloft);
  Mesh("Sphere", vec3(-30, 1, 0));                  // off screen and its shadow too
  Mesh("Cube", vec3(0, 0.5f, 0), {1, 1, 1, 0.5f});  // see-through
  Mesh("Grid", vec3(0, 0, 0)).material().shading = Shading::Water;
  Mesh("Cube", vec3(1, -2, 0));   // under the water line
  Mesh("Cube", vec3(0, 0, 300));  // far away
  builder.Build(camera, list);
  std::vector<MeshId> casters, expected{*MeshLibrary::Find("Cube"), *MeshLibrary::Find("Sphere")};
  // Writes out one id per instance, not per batch, so an extra cube batched with the right one
  // still makes the lists differ.
  for (const MeshBatch& b : list.casters)
    for (uint32_t i = 0; i < b.count; ++i) casters.push_back(b.mesh);
  std::sort(casters.begin(), casters.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(casters, expected);
}

TEST_F(DrawListTest, OpaqueBatchesAndTheirInstancesComeNearestFirst) {
  // Created out of order, so that neither creation order nor its reverse would pass.
  for (float z : {20.f, 6.f, 12.f}) Mesh("Cube", vec3(0, 0, z));
  Mesh("Sphere", vec3(0, 0, 9));
  builder.Build(camera, list);
  ASSERT_EQ(list.opaque.size(), 2u);
  // A batch is placed by its nearest instance: the cube at 6 puts the cubes ahead of the sphere at
  // 9, although the cubes at 12 and 20 lie behind it.
  EXPECT_EQ(list.opaque[0].mesh, *MeshLibrary::Find("Cube"));
  std::vector<float> depths;
  for (uint32_t i = list.opaque[0].first; i < list.opaque[0].first + 3; ++i)
    depths.push_back(list.instances[i].model[3].z);
  EXPECT_EQ(depths, (std::vector<float>{6, 12, 20}));
}

// Nearest by the farthest corner: a wide floor whose middle is nearer than a crate standing on
// it still comes after the crate, so the floor's pixels under the crate are never shaded.
TEST_F(DrawListTest, AWideFloorComesAfterWhatStandsOnIt) {
  // The floor reaches from z 0 to 40, so its farthest corner is at 40 against the crate's 23.5.
  // Sorting by centres, 20 against 23, would put the floor first.
  Mesh("Cube", vec3(0, -2, 20)).transform().SetLocalScale(vec3(40, 1, 40));
  Mesh("Cube", vec3(0, -1, 23));
  builder.Build(camera, list);
  // Both are cubes of one shading and share a batch, so the order to check is that of the
  // instances within it.
  ASSERT_EQ(list.opaque.size(), 1u);
  EXPECT_EQ(list.instances[list.opaque[0].first].model[3].z, 23);
  EXPECT_EQ(list.instances[list.opaque[0].first + 1].model[3].z, 20);
}

TEST_F(DrawListTest, SeeThroughThingsComeFarthestFirst) {
  for (float z : {5.f, 9.f, 4.f}) Mesh("Cube", vec3(0, 0, z), {1, 1, 1, 0.5f});
  // At depth 7 the sphere falls between the cubes at 9 and 5, which keeps those two from sharing a
  // batch.
  Mesh("Sphere", vec3(1, 0, 7), {1, 1, 1, 0.5f});
  for (float z : {4.f, 12.f}) {
    GameObject& o = world.CreateObject("sprite");
    o.transform().SetPosition(vec3(0, 0, z));
    // The opacity carries the depth, 0.04 for z 4 and 0.12 for z 12, so the colours of the effect
    // vertices show which sprite came first.
    o.AddComponent<SpriteRenderer>().color = {1, 1, 1, z / 100};
  }
  builder.Build(camera, list);
  // Neighbours in that order that share a mesh still share a batch.
  ASSERT_EQ(list.transparent.size(), 3u);
  std::vector<float> depths;
  for (const MeshBatch& b : list.transparent)
    for (uint32_t i = b.first; i < b.first + b.count; ++i)
      depths.push_back(list.instances[i].model[3].z);
  EXPECT_EQ(depths, (std::vector<float>{9, 7, 5, 4}));
  // The cubes at 5 and 4 are neighbours after sorting, so they share the last batch; the cube at 9
  // stands alone before the sphere.
  EXPECT_EQ(list.transparent.back().count, 2u);
  ASSERT_EQ(list.effects.size(), 12u);  // two quads
  EXPECT_FLOAT_EQ(list.effects.front().color.w, 0.12f);
  EXPECT_FLOAT_EQ(list.effects.back().color.w, 0.04f);
}

// A solid faded for a while draws see-through among the rest, at its share of opacity, and
// stays a solid for the sun's shadow; a see-through material is not one.
TEST_F(DrawListTest, AFadedSolidDrawsSeeThroughAndKeepsItsShadow) {
  Light& sun = world.CreateObject("sun").AddComponent<Light>();
  sun.transform().SetRotation(Euler(vec3(50, -30, 0)));
  sun.shadowDistance = 30;
  camera.transform().SetPosition(vec3(0, 12, -10));
  camera.transform().SetRotation(Euler(vec3(50, 0, 0)));
  Mesh("Cube", vec3(0, 0.5f, 5)).fade = 0.4f;
  // Fade multiplies the material's own opacity: 0.5 * 0.5 gives the 0.25 expected below, while the
  // cube's 0.4 applies to an opaque colour.
  Mesh("Sphere", vec3(0, 0.5f, 6), {1, 1, 1, 0.5f}).fade = 0.5f;
  Mesh("Cylinder", vec3(0, 0.5f, 7));
  builder.Build(camera, list);
  EXPECT_EQ(Batch("Cylinder", Shading::Lit).count, 1u) << "the one not faded";
  EXPECT_EQ(list.opaque.size(), 1u);
  ASSERT_EQ(list.transparent.size(), 2u);
  // The sphere at z 6 is farther from the camera than the cube at z 5, so it comes first among the
  // see-through batches.
  const MeshBatch &glass = list.transparent[0], &faded = list.transparent[1];
  EXPECT_EQ(glass.mesh, *MeshLibrary::Find("Sphere"));
  EXPECT_FLOAT_EQ(list.instances[glass.first].color.w, 0.25f);
  EXPECT_EQ(faded.mesh, *MeshLibrary::Find("Cube"));
  EXPECT_FLOAT_EQ(list.instances[faded.first].color.w, 0.4f);
  std::vector<MeshId> casters, expected{*MeshLibrary::Find("Cube"), *MeshLibrary::Find("Cylinder")};
  for (const MeshBatch& b : list.casters)
    for (uint32_t i = 0; i < b.count; ++i) casters.push_back(b.mesh);
  std::sort(casters.begin(), casters.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(casters, expected);
}

TEST_F(DrawListTest, OutlinesGlowsAndShadowsFollowTheirComponents) {
  world.CreateObject("sun").AddComponent<Light>();
  MeshRenderer& body = Mesh("Capsule", vec3(0, 1, 8));
  body.castShadows = true;
  MeshRenderer& hat = Mesh("Cone", vec3(0, 2.5f, 8));
  // Parenting the hat is what brings it into the body's outline: it has no Outline of its own.
  hat.transform().SetParent(&body.transform());
  Outline& outline = body.gameObject().AddComponent<Outline>();
  Mesh("Sphere", vec3(0, -3, 8)).castShadows = true;  // under the ground: no shadow

  builder.Build(camera, list);
  EXPECT_TRUE(list.outlines.empty());  // width 0
  // Six vertices make a quad, and it belongs to the body: the hat did not ask for a shadow and the
  // sphere is too low.
  EXPECT_EQ(list.effects.size(), 6u);  // one shadow quad
  // The quad lies flat just above the ground plane; at exactly 0 it would share its plane with a
  // floor drawn there.
  for (const EffectVertex& v : list.effects) EXPECT_NEAR(v.position.y, 0.02f, 1e-6f);

  outline.outlineWidth = 3;
  // Load returns a pointer, null for an unknown name as the last check shows, so this name must
  // exist. The glow is a Material of its own, changed before it is added to the hat.
  Material glow = *Material::Load("GlowLine");
  glow.SetVector("_ScreenBound", vec4(0.1f, 0.4f, 0.2f, 0.6f));
  glow.SetTextureOffset("_GlowTex", vec2(0.5f, -0.5f));
  hat.materials.push_back(glow);
  builder.Build(camera, list);
  ASSERT_EQ(list.outlines.size(), 2u);  // the object and its child
  EXPECT_FLOAT_EQ(list.outlines[0].width, 3);
  EXPECT_EQ(list.instances[list.outlines[1].instance].color.x, outline.outlineColor.r);
  ASSERT_EQ(list.glows.size(), 1u);
  EXPECT_EQ(list.glows[0].screenBound, vec4(0.1f, 0.4f, 0.2f, 0.6f));
  EXPECT_EQ(list.glows[0].offset, vec2(0.5f, -0.5f));
  // The glow must use the hat's world matrix, which includes the parent's, and not its local one.
  EXPECT_EQ(list.instances[list.glows[0].instance].model, hat.transform().WorldMatrix());
  EXPECT_EQ(Material::Load("Shiny"), nullptr);
}

TEST_F(DrawListTest, TextsAreLaidOutAroundTheirAnchor) {
  TextMesh& text = world.CreateObject("label").AddComponent<TextMesh>();
  text.transform().SetPosition(vec3(0, 0, 6));
  text.text = "Hi\nthere";
  text.characterSize = 1;
  builder.Build(camera, list);
  // "Hi" and "there" are 2 + 5 glyphs; the line break adds no quad.
  ASSERT_EQ(list.effects.size(), 7u * 6);  // a quad per glyph
  // Starting inside out lets the first vertex set both corners.
  vec3 lo(1e9f), hi(-1e9f);
  for (const EffectVertex& v : list.effects) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  // The sum of the two edges is twice the centre, so the text may sit up to 0.025 off the object's
  // x of 0.
  EXPECT_NEAR(lo.x + hi.x, 0, 0.05f);  // centred
  EXPECT_NEAR(lo.y + hi.y, 0, 0.3f);
  EXPECT_GT(hi.y - lo.y, 1.5f);  // two lines
}

TEST(AtlasTest, AMissingFontSaysSoOnceAndTextsDrawNothing) {
  std::vector<std::string> lines;
  // The capture has to be in place before the atlas is constructed, because that is when the
  // message is logged.
  LogSink::Scoped capture([&](std::string_view line) { lines.emplace_back(line); });
  Atlas atlas("/nonexistent/font.ttf");
  ASSERT_EQ(lines.size(), 1u);
  // rfind from position 0 can match only at the start, so this checks how the line begins and
  // leaves its ending free.
  EXPECT_EQ(lines[0].rfind("RENDER: cannot read the font /nonexistent/font.ttf", 0), 0u);
  EXPECT_FALSE(atlas.hasFont());
  int glyphs = 0;
  atlas.Layout("text", 10, TextAnchor::MiddleCenter, [&](auto&&...) { ++glyphs; });
  EXPECT_EQ(glyphs, 0);
  // Sprites do not depend on the font and must still be found without it.
  EXPECT_TRUE(atlas.Sprite("SoftCircle"));
}

TEST(MeshTest, EveryPrimitiveFacesOutwardWithItsWindingAndBounds) {
  struct Case {
    const char* mesh;
    vec3 extents;
  };
  // Extents are half sizes: the cylinder is 2 high and 1 across, and a zero marks a flat mesh.
  const Case cases[] = {{"Cube", vec3(0.5f)},          {"Sphere", vec3(0.5f)},
                        {"Cylinder", {0.5f, 1, 0.5f}}, {"Capsule", {0.5f, 1, 0.5f}},
                        {"Cone", vec3(0.5f)},          {"Plane", {5, 0, 5}},
                        {"Quad", {0.5f, 0.5f, 0}},     {"Grid", {5, 0, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mesh);
    const MeshData& mesh = MeshLibrary::Get(*MeshLibrary::Find(c.mesh));
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    // A cube with four corners to a face, for example, has 24 vertices for its 36 indices.
    EXPECT_LT(mesh.vertices.size(), mesh.indices.size());  // a face's corners are shared
    EXPECT_NEAR(glm::distance(mesh.bounds.extents, c.extents), 0, 0.03f);  // facets cut in
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      // at() throws on an index past the last vertex, so a bad index fails the test where [] would
      // read beyond the array.
      const MeshVertex* v[] = {&mesh.vertices.at(mesh.indices[i]),
                               &mesh.vertices.at(mesh.indices[i + 1]),
                               &mesh.vertices.at(mesh.indices[i + 2])};
      vec3 a = v[0]->position, b = v[1]->position, d = v[2]->position;
      vec3 n = v[0]->normal;
      EXPECT_NEAR(glm::distance(v[1]->normal, n), 0, 1e-4f);  // flat: one normal a face
      EXPECT_NEAR(glm::distance(v[2]->normal, n), 0, 1e-4f);
      // Strictly greater than 0, which also turns away triangles with no area, whose cross product
      // is zero.
      EXPECT_GT(glm::dot(glm::cross(b - a, d - a), n), 0);  // the winding agrees
      // In a flat mesh the centre lies in the plane of the faces, so the product below would be 0;
      // Plane, Quad and Grid are left out.
      if (c.extents.y > 0 && c.extents.z > 0) {             // solids: away from the centre
        EXPECT_GT(glm::dot((a + b + d) / 3.f - mesh.bounds.center, n), 0);
      }
    }
  }
  EXPECT_EQ(MeshLibrary::Get(*MeshLibrary::Find("Plane")).vertices[0].normal, vec3(0, 1, 0));
  EXPECT_EQ(MeshLibrary::Get(*MeshLibrary::Find("Quad")).vertices[0].normal, vec3(0, 0, -1));
  EXPECT_EQ(MeshLibrary::Get(*MeshLibrary::Find("Grid")).vertices.size(),
            65u * 65u);  // waves bend it
}

// A registered mesh is made the first time it is asked for, once; registered again, it is
// made anew when next asked for, and the library's version tells the renderer to follow.
TEST(MeshTest, AMeshIsMadeWhenFirstAskedForAndAgainWhenReplaced) {
  int made = 0;
  // Returns the maker that the library will call later. It takes size by value, since box has
  // returned by then, and made by reference, so that each run is counted here.
  auto box = [&made](float size) {
    return [&made, size] {
      ++made;
      return MeshBuilder().Box(vec3(size)).Build();
    };
  };
  const uint64_t before = MeshLibrary::version();
  const MeshId id = MeshLibrary::Register("MeshTestBox", box(1));
  EXPECT_EQ(made, 0);
  EXPECT_EQ(MeshLibrary::Find("MeshTestBox"), id);
  EXPECT_NEAR(MeshLibrary::Get(id).bounds.extents.x, 0.5f, 1e-5f);
  // Asked for twice on purpose: the count of 1 that follows shows that the second call reused the
  // mesh.
  EXPECT_NEAR(MeshLibrary::Get(id).bounds.extents.x, 0.5f, 1e-5f);
  EXPECT_EQ(made, 1);
  const uint64_t registered = MeshLibrary::version();
  EXPECT_GT(registered, before);
  // The same name keeps its id, so an id held from before leads to the new mesh.
  EXPECT_EQ(MeshLibrary::Register("MeshTestBox", box(3)), id);
  EXPECT_GT(MeshLibrary::version(), registered);
  EXPECT_EQ(made, 1);
  EXPECT_NEAR(MeshLibrary::Get(id).bounds.extents.x, 1.5f, 1e-5f);
  EXPECT_EQ(made, 2);
}

TEST_F(DrawListTest, CanvasWidgetsAreDrawnInTheirRectanglesInOrder) {
  Screen::SetSize(720, 1280);  // the canvas's reference size: one unit is one pixel
  GameObject& screen = world.CreateObject("hud");
  screen.AddComponent<Canvas>();
  auto widget = [&](GameObject& parent, vec2 min, vec2 max) -> GameObject& {
    GameObject& o = world.CreateObject("widget", &parent.transform());
    auto& r = o.AddComponent<RectTransform>();
    // With both anchors at the canvas's lower-left corner, the offsets passed in are plain canvas
    // coordinates.
    r.anchorMin = r.anchorMax = vec2(0);
    r.SetOffsets(min, max);
    return o;
  };
  auto& panel = widget(screen, {100, 100}, {300, 200}).AddComponent<UIImage>();
  panel.color = {1, 0, 0, 1};
  auto& bar = widget(screen, {100, 300}, {300, 340}).AddComponent<UIImage>();
  bar.type = ImageType::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  // A quarter of the bar's 200 units is 50, so its right edge is expected at 150.
  bar.fillAmount = 0.25f;
  auto& ring = widget(screen, {400, 400}, {500, 500}).AddComponent<UIImage>();
  ring.type = ImageType::Filled;
  ring.fillAmount = 0.5f;
  auto& label = widget(screen, {100, 600}, {300, 700}).AddComponent<UIText>();
  label.text = "ab";
  label.alignment = TextAnchor::MiddleLeft;

  HudList hud;
  builder.BuildHud(hud);
  auto bounds = [&](size_t first, size_t count) {
    Rect r{vec2(1e9f), vec2(-1e9f)};
    for (size_t i = first; i < first + count; ++i) {
      r.min = glm::min(r.min, vec2(hud.vertices[i].position));
      r.max = glm::max(r.max, vec2(hud.vertices[i].position));
    }
    return r;
  };
  // The panel, the quarter of the bar, the half ring as a fan, then the two letters.
  size_t fan = hud.vertices.size() - 12 - 12;
  // What remains after two quads in front and two letters behind is the ring. More than 30
  // vertices means more than ten triangles, enough to follow the curve within the half pixel
  // allowed below.
  ASSERT_GT(fan, 3u * 10);
  EXPECT_EQ(bounds(0, 6), (Rect{{100, 100}, {300, 200}}));
  EXPECT_EQ(hud.vertices[0].color, vec4(1, 0, 0, 1));
  EXPECT_EQ(bounds(6, 6), (Rect{{100, 300}, {150, 340}}));
  Rect half = bounds(12, fan);
  EXPECT_NEAR(half.min.x, 400, 0.5f);  // clockwise from the bottom: the left half
  EXPECT_NEAR(half.max.x, 450, 0.5f);
  EXPECT_NEAR(half.max.y - half.min.y, 100, 0.5f);
  Rect letters = bounds(12 + fan, 12);
  EXPECT_GE(letters.min.x, 100);
  EXPECT_LT(letters.min.x, 110);
  // The rectangle's middle is (600 + 700) / 2 = 650; the slack allows for the letters' own shapes.
  EXPECT_NEAR((letters.min.y + letters.max.y) / 2, 650, 8);
}

TEST_F(DrawListTest, AShrinkToFitTextRunsNoWiderThanItsRectangleAndNeverGrows) {
  Screen::SetSize(720, 1280);
  GameObject& screen = world.CreateObject("hud");
  screen.AddComponent<Canvas>();
  struct Case {
    const char* text;
    bool shrink;
    bool smaller;  // than its font's size
  };
  // The box is 100 units wide: ten digits at 48 are three times that, one digit a third.
  const Case cases[] = {{"2147483641", false, false}, {"2147483641", true, true}, {"1", true, false}};
  float fullHeight = 0;  // of a "1" at 48
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.shrink ? ", shrunk" : ""));
    GameObject& o = world.CreateObject("amount", &screen.transform());
    auto& r = o.AddComponent<RectTransform>();
    r.anchorMin = r.anchorMax = vec2(0);
    r.SetOffsets({100, 600}, {200, 660});
    auto& label = o.AddComponent<UIText>();
    label.text = c.text;
    label.fontSize = 48;
    label.alignment = TextAnchor::MiddleLeft;
    label.shrinkToFit = c.shrink;
    HudList hud;
    builder.BuildHud(hud);
    // Takes this label out before the next case, whose list would otherwise hold both texts.
    o.SetActive(false);
    ASSERT_FALSE(hud.vertices.empty());
    Rect letters{vec2(1e9f), vec2(-1e9f)}, last = letters;  // all glyphs, the last one's
    for (size_t i = 0; i < hud.vertices.size(); ++i) {
      vec2 p(hud.vertices[i].position);
      letters = {glm::min(letters.min, p), glm::max(letters.max, p)};
      // The last six vertices are the quad of the last glyph.
      if (i + 6 >= hud.vertices.size()) last = {glm::min(last.min, p), glm::max(last.max, p)};
    }
    const float height = last.max.y - last.min.y;
    if (fullHeight == 0) fullHeight = height;
    EXPECT_GE(letters.min.x, 100);
    // Works both ways: shrunk texts must end within the box, and the unshrunk one must run past
    // it, or the case would prove nothing.
    EXPECT_EQ(letters.max.x <= 200, c.shrink) << letters.max.x;
    if (c.smaller) {
      EXPECT_GT(letters.max.x, 185);  // as large as fits, no smaller
      // Fitting a text about three times too wide takes the glyphs to roughly a third of their
      // height, well under half.
      EXPECT_LT(height, fullHeight * 0.5f);
    } else {
      EXPECT_FLOAT_EQ(height, fullHeight);
    }
  }
}

TEST_F(DrawListTest, ASlicedImageKeepsItsCornersAndStretchesTheSpritesMiddle) {
  Screen::SetSize(720, 1280);
  GameObject& screen = world.CreateObject("hud");
  screen.AddComponent<Canvas>();
  GameObject& box = world.CreateObject("box", &screen.transform());
  auto& r = box.AddComponent<RectTransform>();
  r.anchorMin = r.anchorMax = vec2(0);
  r.SetOffsets({100, 100}, {300, 200});
  auto& image = box.AddComponent<UIImage>();
  image.type = ImageType::Sliced;
  image.sliceSize = 30;

  HudList hud;
  builder.BuildHud(hud);
  // Three columns by three rows of quads, six vertices each.
  ASSERT_EQ(hud.vertices.size(), 9u * 6);
  // The lower-left corner: the sprite's lower-left quarter, 30 units square.
  vec2 lo(1e9f), hi(-1e9f), uvHi(-1e9f);
  for (size_t i = 0; i < 6; ++i) {
    lo = glm::min(lo, vec2(hud.vertices[i].position));
    hi = glm::max(hi, vec2(hud.vertices[i].position));
    uvHi = glm::max(uvHi, vec2(hud.vertices[i].uv));
  }
  EXPECT_EQ(lo, vec2(100, 100));
  EXPECT_EQ(hi, vec2(130, 130));
  EXPECT_EQ(uvHi, vec2(0.5f));

  // Two corners of 80 need 160: more than the height of 100, but less than the width of 200, so
  // three columns remain with two rows.
  image.sliceSize = 80;  // more than half the height: the corners meet, no middle row
  // The same list is passed again, and the 36 vertices expected, not 54 + 36, show that BuildHud
  // replaces what it held.
  builder.BuildHud(hud);
  EXPECT_EQ(hud.vertices.size(), 6u * 6);
}

}  // namespace
