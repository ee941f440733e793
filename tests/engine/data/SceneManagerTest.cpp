/*
 * Loads scenes from JSON in a temporary folder and compares the running world, its dump, the log
 * and a journal of lifecycle calls with what the files ask for. The first tests send fields and
 * template overrides through a load and read them back from the dump. The next feeds in broken
 * content and checks that the scene loaded before is untouched. The last two follow loading over
 * time: a load spread over frames, and one asked for during a frame. The journal and the audio and
 * animation libraries are shared state, so tests empty them around their own use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneDump.h"
#include "engine/data/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "tests/engine/data/DataFixtures.h"
#include "tests/support/FrameStep.h"
#include "tests/support/TempAssets.h"

using namespace engine;
using namespace data_test;
using testing::HasSubstr;
using testing::StartsWith;
using testing_support::TempAssets;
using Lines = std::vector<std::string>;

namespace {

using testing_support::kStep;

// Equal JSON, numbers within a small tolerance (rotations come back through a quaternion).
bool Near(const Json& a, const Json& b) {
  // Comes before the type check because a whole number in the file, such as 1, may come back from
  // a float member as 1.0, which is another JSON type. The tolerance also covers rounding: 0.1
  // kept as a float reads back as about 0.1000000015.
  if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) < 1e-4;
  // Equal sizes are what make the one-way key check below enough: with the same count, and each
  // key of a found in b, b cannot hold an extra one.
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_array()) {
    for (size_t i = 0; i < a.size(); ++i)
      if (!Near(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object()) {
    for (const auto& item : a.items())
      if (!b.contains(item.key()) || !Near(item.value(), b[item.key()])) return false;
    return true;
  }
  return a == b;
}

// Gives the first object whose full path matches, or null. The pointer leads into the dump, so the
// dump has to outlive it.
const Json* FindObject(const Json& dump, const std::string& path) {
  for (const Json& scene : dump["scenes"])
    for (const Json& object : scene["objects"])
      if (object["path"] == path) return &object;
  return nullptr;
}

struct SceneManagerTest : ::testing::Test {
  SceneManagerTest() {
    RegisterEngineTypes();
    RegisterFixtureTypes();
    TakeJournal();
  }
  ~SceneManagerTest() override { TakeJournal(); }

  // A scene with one probe, to see what a load does to the scene before it.
  void WriteProbeScene(const std::string& name, const std::string& label) {
    // The label serves as object name and as the probe's label, and the journal then shows it in
    // front of each step, as in "old.Awake". It is pasted in unescaped, so it must not hold quotes
    // or backslashes.
    assets.Write("scenes/" + name + ".json", R"({"objects": [{"name": ")" + label +
                                                 R"(", "components": [{"type": "Probe",
                 "fields": {"label": ")" + label +
                                                 R"("}}]}]})");
  }

  TempAssets assets;
  World world;
  SceneManager& scenes = AddEngineSystems(world).scenes;
};

TEST_F(SceneManagerTest, TheDumpShowsEveryObjectAndFieldAsTheFileSetThem) {
  // The same value is written as the scene file and used as the expected dump. It holds the
  // awkward cases: 4294967295, the largest 32-bit mask, escaped quotes, a null inside a list, a
  // reference to itself, and "Dock/Buoy", an object that comes later in the file than the
  // component naming it.
  const Json dock = Json::parse(R"({
    "name": "Dock", "tag": "Harbour", "layer": 3, "active": true,
    "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
    "components": [{"type": "Everything", "enabled": false, "fields": {
      "flag": true, "count": -7, "mask": 4294967295, "speed": 0.1, "label": "dock \"east\"",
      "size": [1.5, 2], "offset": [0, 0.25, -1], "turn": [0, 45, 0],
      "tint": [1, 0.5, 0, 0.75], "mood": "Fleeing",
      "curve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1},
                         {"time": 1, "value": 2, "inTangent": 1, "outTangent": 0}]},
      "target": "Dock/Buoy", "partner": "Dock", "tuning": "Tuning", "prefab": "Crate",
      "counts": [1, 2, 3], "waves": [{"count": 2, "delay": 0.5}, {"count": 4, "delay": 1}],
      "stops": ["Dock/Buoy", null, "Dock"]}}],
    "children": [{"name": "Buoy", "active": false, "position": [0, 0, 5]}]
  })");
  assets.Write("scenes/Bay.json", Json{{"objects", {dock}}}.dump());
  assets.Write("data/Tuning.json", R"({"type": "Tuning", "fields": {"speed": 4}})");
  assets.Write("templates/Crate.json", R"({"name": "Crate"})");

  ASSERT_TRUE(scenes.LoadScene("Bay")) << testing::PrintToString(assets.TakeLog());
  Json dump = DumpScenes(world);
  EXPECT_EQ(dump["activeScene"], "Bay");
  const Json* dumped = FindObject(dump, "Dock");
  ASSERT_TRUE(dumped);
  for (const char* key : {"name", "tag", "layer", "active", "position", "rotation", "scale"})
    EXPECT_TRUE(Near((*dumped)[key], dock[key])) << key << ": " << (*dumped)[key];
  const Json& component = (*dumped)["components"][0];
  EXPECT_EQ(component["type"], "Everything");
  EXPECT_EQ(component["enabled"], false);
  // Near compares sizes too, so a field that the dump writes but the JSON above leaves out fails
  // here. A new field in Everything has to be added there as well.
  EXPECT_TRUE(Near(component["fields"], dock["components"][0]["fields"]))
      << component["fields"].dump(2);
  EXPECT_EQ((*dumped)["worldPosition"], Json::parse("[1, 2, 3]"));

  const Json* buoy = FindObject(dump, "Dock/Buoy");
  ASSERT_TRUE(buoy);
  EXPECT_EQ((*buoy)["activeInHierarchy"], false);
  // The local z of 5 becomes 10 with the parent's scale and, after the turn about y, points along
  // x: 1 + 10 = 11, while y and z stay at the dock's 2 and 3.
  EXPECT_TRUE(Near((*buoy)["worldPosition"], Json::parse("[11, 2, 3]")))  // 5 ahead, turned 90°,
      << (*buoy)["worldPosition"];                                        // scaled by 2

  auto* everything = world.FindObjectOfType<Everything>();
  ASSERT_TRUE(everything);
  // The file gives partner as an object path, "Dock"; the member ends up holding the Everything
  // component on that object, which here is itself.
  EXPECT_EQ(everything->partner.Get(), everything);
  EXPECT_EQ(everything->target->name(), "Buoy");
  EXPECT_EQ(everything->tuning->speed, 4);
  EXPECT_EQ(everything->prefab->name, "Crate");
  EXPECT_FLOAT_EQ(everything->curve.Evaluate(1), 2);
}

// The engine's own components, every field set: each lands in its member, and the dump writes the
// file's fields back as they were. A sound is named in the audio library.
TEST_F(SceneManagerTest, EngineComponentsTakeEveryFieldFromTheFileAndDumpItBack) {
  // Both libraries are static and outlast the test, so they are emptied before it and again at its
  // end.
  AudioLibrary::Reset();
  AnimationLibrary::Reset();
  auto bell = AudioClip::Tone("Bell", 880, 0.1f);
  // Has to come before the load: the clip name "Bell" is looked up in the library, and an unknown
  // sound stops a load. Keeping the pointer lets the test check that the source holds this very
  // clip.
  AudioLibrary::Add(bell);
  assets.Write("controllers/Chef.json", R"({"states": [{"name": "Idle", "clip": "Idle"}]})");
  assets.Write("clips/Idle.json", R"({"length": 1})");
  assets.Write("clips/panel/PopUp.json", R"({"length": 0.5})");
  // Input and expected dump at once, as with the dock above. A field added to one of these
  // components must be added here too, or the size check in Near fails against the dump.
  const Json objects = Json::parse(R"([
    {"name": "Hud", "components": [
      {"type": "Canvas", "fields": {"renderMode": "WorldSpace", "sortingOrder": 2,
        "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1, "minimumSize": [700, 720]}},
      {"type": "AudioSource", "fields": {"clip": null, "volume": 1, "mute": false, "loop": false,
        "playOnAwake": false}}],
     "children": [{"name": "Buy", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0.1], "anchorMax": [1, 0.25],
        "pivot": [0.5, 0], "anchoredPosition": [0, 40], "sizeDelta": [-20, 80]}},
      {"type": "UIImage", "fields": {"color": [1, 0.5, 0, 1], "raycastTarget": false,
        "sprite": "panel", "type": "Filled", "fillMethod": "Horizontal", "fillOrigin": 1,
        "fillAmount": 0.25, "fillClockwise": false, "sliceSize": 12}},
      {"type": "Button", "fields": {"interactable": false, "calls": [
        {"target": "Hud/Buy", "asset": null, "method": "Buy"}]}}],
      "children": [{"name": "Label", "components": [{"type": "UIText", "fields": {
        "color": [0, 0, 0, 1], "raycastTarget": true, "text": "Buy", "fontSize": 24,
        "alignment": "LowerRight", "shrinkToFit": true}}]}]}]},
    {"name": "Chef", "components": [
      {"type": "Animator", "fields": {"controller": "Chef", "speed": 1.5}},
      {"type": "AnimationPlayer", "fields": {"clips": ["panel/PopUp"], "clip": "panel/PopUp",
        "playAutomatically": false}},
      {"type": "AudioSource", "fields": {"clip": "Bell", "volume": 0.25, "mute": true,
        "loop": true, "playOnAwake": false}},
      {"type": "AudioListener", "fields": {}}]},
    {"name": "Eye", "components": [
      {"type": "Camera", "fields": {"fieldOfView": 50, "nearClipPlane": 0.5, "farClipPlane": 80,
        "orthographic": true, "orthographicSize": 7, "clearColor": [0.5, 0.7, 0.9, 1],
        "clearColorBuffer": false, "depth": 2, "cullingMask": 5, "fogStart": 12, "fogEnd": 30}},
      {"type": "Light", "fields": {"color": [1, 0.9, 0.8, 1], "intensity": 0.8,
        "ambientSky": [0.4, 0.5, 0.6, 1], "ambientGround": [0.3, 0.3, 0.2, 1],
        "shadowStrength": 0.5, "shadowHeight": 0.25, "shadowDistance": 24,
        "underwaterColor": [0.1, 0.4, 0.5, 1], "underwaterDepth": 1.5}}]},
    {"name": "Kiosk", "components": [
      {"type": "MeshRenderer", "fields": {"mesh": "Cylinder", "materials": [
        {"shading": "Unlit", "color": [0.9, 0.3, 0.25, 1], "texture": ""},
        {"shading": "Lit", "color": [1, 1, 1, 0.5], "texture": "Ring"}], "castShadows": true}},
      {"type": "Outline", "fields": {"outlineWidth": 3, "outlineColor": [1, 1, 1, 1]}},
      {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [1, 0, 2], [3, 0, 2]],
        "useWorldSpace": false, "width": 0.5,
        "material": {"shading": "Lit", "color": [1, 1, 1, 1], "texture": "Chevron"}}},
      {"type": "TrailRenderer", "fields": {"emitting": false, "time": 1, "startWidth": 0.5,
        "endWidth": 0.1, "minVertexDistance": 0.2, "color": [1, 0, 0, 0.5]}},
      {"type": "ParticleSystem", "fields": {"playOnAwake": false, "loop": true, "duration": 2,
        "burst": 4, "emissionRate": 10, "maxParticles": 50, "startLifetime": 1, "startSpeed": 2,
        "startSize": 0.5, "endSize": 0, "startColor": [1, 1, 0, 1], "endColor": [1, 0, 0, 0],
        "gravityModifier": 0.5, "spreadAngle": 90, "shapeRadius": 1, "sprite": "Circle"}}],
     "children": [{"name": "Sign", "components": [
      {"type": "TextMesh", "fields": {"text": "Grill", "characterSize": 0.5,
        "color": [0, 0, 0, 1], "anchor": "UpperLeft"}},
      {"type": "SpriteRenderer", "fields": {"sprite": "Ring", "color": [1, 1, 1, 0.5],
        "size": [2, 1]}}]}]}
  ])");
  assets.Write("scenes/Shop.json", Json{{"objects", objects}}.dump());
  ASSERT_TRUE(scenes.LoadScene("Shop")) << testing::PrintToString(assets.TakeLog());

  auto* canvas = world.FindObjectOfType<Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->renderMode, RenderMode::WorldSpace);
  EXPECT_EQ(canvas->referenceResolution, vec2(1080, 1920));
  EXPECT_EQ(canvas->GetComponent<AudioSource>()->clip, nullptr);
  auto* rect = world.FindObjectOfType<RectTransform>();
  EXPECT_EQ(rect->anchorMin, vec2(0, 0.1f));
  EXPECT_EQ(rect->sizeDelta, vec2(-20, 80));
  auto* image = world.FindObjectOfType<UIImage>();
  EXPECT_EQ(image->type, ImageType::Filled);
  EXPECT_EQ(image->fillMethod, FillMethod::Horizontal);
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_FALSE(world.FindObjectOfType<Button>()->interactable);
  auto* label = world.FindObjectOfType<UIText>();
  EXPECT_EQ(label->alignment, TextAnchor::LowerRight);
  EXPECT_EQ(label->fontSize, 24);
  auto* animator = world.FindObjectOfType<Animator>();
  // No frame has run yet, so the animator must be in its only state as soon as the load returns.
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(animator->speed, 1.5f);
  auto* player = animator->GetComponent<AnimationPlayer>();
  EXPECT_FALSE(player->isPlaying());
  // Play takes the name without its folder, though the file lists "panel/PopUp". The dump further
  // down must still match the file with the clip started.
  EXPECT_TRUE(player->Play("PopUp"));
  auto* source = animator->GetComponent<AudioSource>();
  EXPECT_EQ(source->clip, bell);
  EXPECT_TRUE(source->mute);
  auto* camera = world.FindObjectOfType<Camera>();
  EXPECT_EQ(camera->fieldOfView, 50);
  EXPECT_EQ(camera->cullingMask, 5u);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(camera->clearColor, (Color{0.5f, 0.7f, 0.9f, 1}));
  EXPECT_EQ(world.FindObjectOfType<Light>()->shadowHeight, 0.25f);
  EXPECT_EQ(world.FindObjectOfType<Light>()->underwaterDepth, 1.5f);
  auto* kiosk = world.FindObjectOfType<MeshRenderer>();
  EXPECT_EQ(kiosk->meshId(), *MeshLibrary::Find("Cylinder"));
  ASSERT_EQ(kiosk->materials.size(), 2u);
  EXPECT_EQ(kiosk->materials[0].shading, Shading::Unlit);
  EXPECT_EQ(kiosk->materials[1].texture, "Ring");
  EXPECT_EQ(kiosk->materials[1].color.a, 0.5f);
  EXPECT_EQ(kiosk->GetComponent<LineRenderer>()->positions[2], vec3(3, 0, 2));
  EXPECT_EQ(world.FindObjectOfType<TextMesh>()->anchor, TextAnchor::UpperLeft);
  EXPECT_EQ(assets.TakeLog(), Lines{});

  Json dump = DumpScenes(world);
  // A std::function, since the lambda calls itself for the children. A failed ASSERT inside leaves
  // only the current call, so objects outside that branch are still compared.
  std::function<void(const Json&, const std::string&)> expectDumped = [&](const Json& object,
                                                                          const std::string& path) {
    const Json* dumped = FindObject(dump, path);
    ASSERT_TRUE(dumped) << path;
    const Json& components = object["components"];
    // Checked first, so that the loop can index both lists by the same i; the dump is expected to
    // keep the file's component order.
    ASSERT_EQ((*dumped)["components"].size(), components.size()) << path;
    for (size_t i = 0; i < components.size(); ++i) {
      const Json& got = (*dumped)["components"][i];
      EXPECT_EQ(got["type"], components[i]["type"]) << path;
      EXPECT_TRUE(Near(got["fields"], components[i]["fields"])) << path << ": " << got.dump();
    }
    // Leaf objects have no "children" key, and the empty default ends the recursion there. Paths
    // grow by name: "Kiosk", then "Kiosk/Sign".
    for (const Json& child : object.value("children", Json::array()))
      expectDumped(child, path + "/" + child["name"].get<std::string>());
  };
  for (const Json& object : objects) expectDumped(object, object["name"]);
  AudioLibrary::Reset();
  AnimationLibrary::Reset();
}

// A composition: a scene places a template (named with its folder) that places another twice;
// each placing entry and each override may move, retag or hide any object of its copy and set
// any field, at any depth, with references to paths of the file that places it.
TEST_F(SceneManagerTest, PlacedTemplatesTakeOverridesOfObjectKeysAndFieldsAtAnyDepth) {
  // The target is written as a path from the template's own root. In each copy it must become that
  // copy's bulb, whatever the copy is called.
  assets.Write("templates/props/Lamp.json", R"({"name": "Lamp", "components": [
      {"type": "Everything", "fields": {"speed": 1, "target": "Lamp/Bulb"}}],
    "children": [{"name": "Bulb", "position": [0, 2, 0], "components": [
      {"type": "Probe", "fields": {"label": "bulb"}}]}]})");
  // An override's "object" is a path below the copy's root, and without one it applies to the root
  // itself, as the one for Everything does here. Its references, such as "Street/West", are read
  // as paths of Street.json, so East can point at its neighbour.
  assets.Write("templates/Street.json", R"({"name": "Street", "children": [
    {"template": "props/Lamp", "name": "West", "position": [-5, 0, 0]},
    {"template": "props/Lamp", "name": "East", "position": [5, 0, 0], "overrides": [
      {"object": "Bulb", "position": [0, 3, 0], "scale": [2, 2, 2], "tag": "Glow", "layer": 5},
      {"component": "Everything", "fields": {"speed": 2, "partner": "Street/West"}}]}]})");
  // The placing entry gives no name, so the copy keeps the template's, Street. These overrides
  // reach into lamps that Street.json has already placed and, for East, already changed.
  assets.Write("scenes/Town.json", R"({"objects": [
    {"name": "Square"},
    {"template": "Street", "position": [0, 0, 10], "overrides": [
      {"object": "West/Bulb", "active": false, "rotation": [0, 90, 0]},
      {"object": "East/Bulb", "component": "Probe", "fields": {"label": "east bulb"}},
      {"object": "West", "component": "Everything", "fields": {"target": "Square"}}]}]})");
  ASSERT_TRUE(scenes.LoadScene("Town")) << testing::PrintToString(assets.TakeLog());

  Json dump = DumpScenes(world);
  auto object = [&](const char* path) {
    const Json* found = FindObject(dump, path);
    return found ? *found : Json();
  };
  const Json west = object("Street/West"), east = object("Street/East");
  const Json westBulb = object("Street/West/Bulb"), eastBulb = object("Street/East/Bulb");
  // West's own x of -5 together with the street's z of 10.
  EXPECT_EQ(west["worldPosition"], Json::parse("[-5, 0, 10]"));
  EXPECT_EQ(westBulb["active"], false);
  EXPECT_TRUE(Near(westBulb["rotation"], Json::parse("[0, 90, 0]"))) << westBulb["rotation"];
  EXPECT_EQ(westBulb["position"], Json::parse("[0, 2, 0]")) << "the template's own, kept";
  // East at x = 5, the bulb lifted by the override from 2 to 3, the street at z = 10.
  EXPECT_EQ(eastBulb["worldPosition"], Json::parse("[5, 3, 10]"));
  EXPECT_EQ(eastBulb["scale"], Json::parse("[2, 2, 2]"));
  EXPECT_EQ(eastBulb["tag"], "Glow");
  EXPECT_EQ(eastBulb["layer"], 5);
  EXPECT_EQ(eastBulb["components"][0]["fields"]["label"], "east bulb");
  EXPECT_EQ(west["components"][0]["fields"]["speed"], 1);
  // The scene's override wins over the target in the template and may name Square, an object
  // outside the street.
  EXPECT_EQ(west["components"][0]["fields"]["target"], "Square");
  EXPECT_EQ(east["components"][0]["fields"]["speed"], 2);
  EXPECT_EQ(east["components"][0]["fields"]["partner"], "Street/West");
  EXPECT_EQ(east["components"][0]["fields"]["target"], "Street/East/Bulb") << "inside its copy";

  struct Case {
    const char* override;
    std::string message;
  };
  // Each is refused for its own reason: a path that matches nothing, an object with nothing to
  // set, fields without the component they belong to, a layer one past the last, and an unknown
  // key. The last is reported against Dock itself, not against Bulb.
  const Case bad[] = {
      {R"({"object": "Lid", "position": [0, 1, 0]})", "Dock/Lid: no single object \"Lid\" in "},
      {R"({"object": "Bulb"})", "Dock/Bulb: an override needs a \"component\" for its"},
      {R"({"object": "Bulb", "fields": {"label": "x"}})", "Dock/Bulb: an override needs a"},
      {R"({"object": "Bulb", "layer": 32})", "Dock/Bulb: layer: expected a layer from 0 to 31"},
      {R"({"object": "Bulb", "colour": "red"})", "Dock: overrides: unknown key \"colour\""},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.override);
    assets.Write("scenes/Bad.json", std::string(R"({"objects": [{"template": "props/Lamp",
      "name": "Dock", "overrides": [)") + c.override + "]}]}");
    EXPECT_FALSE(scenes.LoadScene("Bad"));
    Lines log = assets.TakeLog();
    ASSERT_EQ(log.size(), 1u) << testing::PrintToString(log);
    EXPECT_THAT(log[0], HasSubstr(c.message));
    EXPECT_EQ(scenes.ActiveSceneName(), "Town");
  }
}

// Bad content: the load stops with one line naming the file, the object path and the field, and
// the scene loaded before stays.
TEST_F(SceneManagerTest, BadInputStopsTheLoadWithOneMessageAndKeepsTheLoadedScene) {
  struct Case {
    std::string dock;  // the objects of scene Bad
    const char* file;  // where the fault is, relative to the content folder
    std::string message;
  };
  // Leaves the object open on purpose: a case adds "}" to finish it, or children first.
  auto fields = [](const char* f) {
    return std::string(R"({"name": "Dock", "components": [{"type": "Everything", "fields": )") + f +
           "}]";
  };
  const std::string wrongNumber = fields(R"({"speed": "fast"})");
  // The first record is valid, so the message must carry the index of the second, waves[1]. There
  // 1.5 is refused, not rounded, because the field takes whole numbers.
  const std::string recordInList = fields(R"({"waves": [{"count": 1}, {"count": 1.5}]})");
  const std::string negativeMask = fields(R"({"mask": -1})");
  const std::string unknownField = fields(R"({"sped": 1})");
  const std::string unknownEnum = fields(R"({"mood": "Angry"})");
  const std::string noObject = fields(R"({"target": "Dock/Nowhere"})");
  // Needs withBuoy in its case: the buoy must exist but carry no Everything, otherwise the load
  // would stop at a missing object.
  const std::string noComponent = fields(R"({"partner": "Dock/Buoy"})");
  const std::string noAsset = fields(R"({"tuning": "Missing"})");
  const std::string brokenAsset = fields(R"({"tuning": "Broken"})");
  const std::string otherAsset = fields(R"({"tuning": "Memo"})");
  const std::string noTemplate = fields(R"({"prefab": "Missing"})");
  const std::string brokenTemplate = fields(R"({"prefab": "Broken"})");
  const std::string twoBuoys = fields(R"({"target": "Dock/Buoy"})") +
                               R"(, "children": [{"name": "Buoy"}, {"name": "Buoy"}]})";
  const std::string withBuoy = R"(, "children": [{"name": "Buoy"}]})";
  // Inputs that once crashed the loader: children nested 25,000 deep, names too long for a file.
  std::string deep;
  // Opens 25,000 levels, puts one object in the middle, and closes them in turn, so the JSON is
  // well formed and the depth limit of 100 is what must stop it.
  for (int i = 0; i < 25000; ++i) deep += R"({"name": "Dock", "children": [)";
  deep += R"({"name": "Dock"})";
  for (int i = 0; i < 25000; ++i) deep += "]}";
  // Common file systems allow 255 bytes in a name, so no file there can be called this.
  const std::string longName(300, 'T');
  // Numbers fail at three stages. 1e400 does not fit a double, so the parser refuses it. 1e308 and
  // 3.5e38 parse but exceed the largest float, about 3.4e38. -2e6 fits a float but lies outside
  // the million allowed for a position or scale. In the case that ends with an open "components"
  // list, the "]}" appended by the loop closes that list and the Dock, so the file ends with
  // "objects" still open.
  const Case cases[] = {
      {R"({"name": "Dock", "components": [{"type": "Boat"}]})", "scenes/Bad.json",
       "Dock: unknown component type \"Boat\""},
      {R"({"name": "Dock", "colour": "red"})", "scenes/Bad.json", "Dock: unknown key \"colour\""},
      {R"({"name": "Dock", "layer": 40})", "scenes/Bad.json",
       "Dock: layer: expected a layer from 0 to 31"},
      {R"({"tag": "Dock"})", "scenes/Bad.json", "an object needs a \"name\""},
      {R"({"name": "Dock", "components": [)", "scenes/Bad.json", "malformed JSON: parse error"},
      {wrongNumber + "}", "scenes/Bad.json", "Dock: Everything.speed: expected a number"},
      {recordInList + "}", "scenes/Bad.json",
       "Dock: Everything.waves[1].count: expected a whole number"},
      {negativeMask + "}", "scenes/Bad.json",
       "Dock: Everything.mask: a mask is a whole number from 0 to 4294967295"},
      {unknownField + "}", "scenes/Bad.json", "Dock: Everything.sped: unknown field"},
      {unknownEnum + "}", "scenes/Bad.json",
       "Dock: Everything.mood: unknown value \"Angry\" (one of Calm, Fleeing)"},
      {noObject + "}", "scenes/Bad.json",
       "Dock: Everything.target: no object \"Dock/Nowhere\" in this file"},
      {noComponent + withBuoy, "scenes/Bad.json",
       "Dock: Everything.partner: \"Dock/Buoy\" has no Everything"},
      {twoBuoys, "scenes/Bad.json",
       "Dock: Everything.target: \"Dock/Buoy\" names more than one object"},
      {noAsset + "}", "scenes/Bad.json", "Dock: Everything.tuning: no data asset \"Missing\""},
      {noTemplate + "}", "scenes/Bad.json", "Dock: Everything.prefab: no template \"Missing\""},
      {otherAsset + "}", "scenes/Bad.json",
       "Dock: Everything.tuning: data asset \"Memo\" is a Note, not a Tuning"},
      {brokenAsset + "}", "data/Broken.json", "Tuning.speed: expected a number"},
      {brokenTemplate + "}", "templates/Broken.json",
       "Broken/Lid: unknown component type \"Hinge\""},
      {R"({"template": "Loop"})", "templates/Loop.json",
       "Loop/Inner: template \"Loop\" places itself"},
      {R"({"name": "Dock", "components": [{"type": "AudioSource", "fields": {"clip": "Whistle"}}]})",
       "scenes/Bad.json", "Dock: AudioSource.clip: no sound \"Whistle\" ("},
      {R"({"name": "Dock", "components": [{"type": "UIText", "fields": {"alignment": "Centre"}}]})",
       "scenes/Bad.json", "Dock: UIText.alignment: unknown value \"Centre\" (one of UpperLeft, "},
      {R"({"name": "Dock", "components": [{"type": "MeshRenderer", "fields": {"mesh": "Crate"}}]})",
       "scenes/Bad.json", "Dock: MeshRenderer.mesh: no mesh \"Crate\" in the mesh library"},
      {R"({"name": "Dock", "components": [{"type": "MeshRenderer", "fields": {"materials":
         [{"shading": "Glossy"}]}}]})",
       "scenes/Bad.json",
       "Dock: MeshRenderer.materials[0].shading: unknown value \"Glossy\" (one of Lit, Unlit, "},
      {R"({"name": "Dock", "position": [1e400, 0, 0]})", "scenes/Bad.json",
       "malformed JSON: number overflow parsing '1e400'"},
      {fields(R"({"prefab": "Huge"})") + "}", "templates/Huge.json",
       "malformed JSON: number overflow parsing '1e400'"},
      {fields(R"({"tuning": "Huge"})") + "}", "data/Huge.json",
       "malformed JSON: number overflow parsing '-1e400'"},
      {R"({"name": "Dock", "position": [1e308, 0, 0]})", "scenes/Bad.json",
       "Dock: position: number out of range (beyond a float)"},
      {R"({"name": "Dock", "scale": [1, 3.5e38, 1]})", "scenes/Bad.json",
       "Dock: scale: number out of range (beyond a float)"},
      {R"({"name": "Dock", "position": [0, 0, -2e6]})", "scenes/Bad.json",
       "Dock: position: expected numbers from -1000000 to 1000000"},
      {R"({"template": "Buoy", "overrides": [{"scale": [1e7, 1, 1]}]})", "scenes/Bad.json",
       "Buoy: scale: expected numbers from -1000000 to 1000000"},
      {fields(R"({"speed": 1e39})") + "}", "scenes/Bad.json",
       "Dock: Everything.speed: number out of range (beyond a float)"},
      {fields(R"({"waves": [{"delay": -1e300}]})") + "}", "scenes/Bad.json",
       "Dock: Everything.waves[0].delay: number out of range (beyond a float)"},
      {deep, "scenes/Bad.json", ": objects nested deeper than 100 levels"},
      {R"({"template": ")" + longName + R"("})", "scenes/Bad.json",
       ": no template \"" + longName + "\" ("},
      {fields((R"({"tuning": ")" + longName + R"("})").c_str()) + "}", "scenes/Bad.json",
       "Dock: Everything.tuning: no data asset \"" + longName + "\" ("},
      {R"({"template": "../scenes/Good"})", "scenes/Bad.json",
       ": \"../scenes/Good\" is not a name under templates/"},
      {R"({"template": "Sea\nBuoy"})", "scenes/Bad.json",
       "Sea\\x0aBuoy: no template \"Sea\\x0aBuoy\" ("},  // one line, whatever the name holds
      {fields(R"({"prefab": "/tmp/Buoy"})") + "}", "scenes/Bad.json",
       "Dock: Everything.prefab: \"/tmp/Buoy\" is not a name under templates/"},
  };
  assets.Write("data/Memo.json", R"({"type": "Note"})");
  assets.Write("data/Broken.json", R"({"type": "Tuning", "fields": {"speed": true}})");
  assets.Write(
      "templates/Broken.json",
      R"({"name": "Broken", "children": [{"name": "Lid", "components": [{"type": "Hinge"}]}]})");
  // Without a check, placing Loop would never end, as each copy would place another.
  assets.Write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop",
               "name": "Inner"}]})");
  assets.Write("templates/Buoy.json", R"({"name": "Buoy"})");
  assets.Write("templates/Huge.json", R"({"name": "Huge", "position": [0, 1e400, 0]})");
  assets.Write("data/Huge.json", R"({"type": "Tuning", "fields": {"speed": -1e400}})");
  WriteProbeScene("Good", "good");
  ASSERT_TRUE(scenes.LoadScene("Good"));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.dock);
    // Drops the steps of the load before, so the check below sees only what this case caused.
    TakeJournal();
    assets.Write("scenes/Bad.json", R"({"objects": [)" + c.dock + "]}");
    EXPECT_FALSE(scenes.LoadScene("Bad"));
    Lines log = assets.TakeLog();
    // One fault, one line: the load must stop at the first problem and not report it again on the
    // way out.
    ASSERT_EQ(log.size(), 1u) << testing::PrintToString(log);
    // The path is that of the file holding the fault: when Bad.json names the Broken template, the
    // line must start with the path of templates/Broken.json.
    EXPECT_THAT(log[0], StartsWith("SCENE: " + (assets.path() / c.file).string() + ": "));
    EXPECT_THAT(log[0], HasSubstr(c.message));
    EXPECT_EQ(scenes.lastError(), log[0]);
    EXPECT_EQ(scenes.ActiveSceneName(), "Good");
    EXPECT_EQ(world.scenes().size(), 2u) << "only the kept-objects scene and Good";
    EXPECT_TRUE(TakeJournal().empty()) << "nothing of the bad scene ran, Good stayed";
    Assets::Reset();  // a broken file keeps failing; start each case afresh
  }

  // The lines of these three loads are compared whole, because the fault lies with the file itself
  // and there is no object or field to name.
  EXPECT_FALSE(scenes.LoadScene("Missing"));
  EXPECT_EQ(assets.TakeLog(), (Lines{"SCENE: " + (assets.path() / "scenes/Missing.json").string() +
                                     ": no such file"}));
  EXPECT_FALSE(scenes.LoadScene((assets.path() / "scenes").string()));
  EXPECT_EQ(assets.TakeLog(),
            (Lines{"SCENE: " + (assets.path() / "scenes").string() + ": a folder, not a file"}));
  // With ".json" added the name is 305 characters. The same length gave "no template" above, while
  // a scene reports the system's own reason.
  EXPECT_FALSE(scenes.LoadScene(longName));
  EXPECT_EQ(assets.TakeLog(),
            (Lines{"SCENE: " + (assets.path() / "scenes" / (longName + ".json")).string() +
                   ": cannot be read (File name too long)"}));
  EXPECT_EQ(scenes.ActiveSceneName(), "Good");
}

TEST_F(SceneManagerTest, AsyncLoadBuildsOverFramesAndWaitsUntilActivationIsAllowed) {
  WriteProbeScene("First", "old");
  // Events is listed second but has the lower priority, -3000, so its steps must come before b's:
  // the order at activation follows priority and not the file.
  assets.Write("scenes/Second.json", R"({"objects": [
    {"name": "B", "components": [{"type": "Probe", "fields": {"label": "b"}}]},
    {"name": "Events", "components": [{"type": "Probe",
      "fields": {"label": "events", "priority": -3000}}]}]})");
  ASSERT_TRUE(scenes.LoadScene("First"));
  world.Frame(kStep);
  EXPECT_EQ(TakeJournal(), (Lines{"old.Awake", "old.Start"}));

  auto load = scenes.LoadSceneAsync("Second");
  // Set before the first frame, or the load could finish and replace First during the loop.
  load->allowSceneActivation = false;
  float progress = 0;
  for (int frame = 0; frame < 5; ++frame) {
    world.Frame(kStep);
    EXPECT_GE(load->progress(), progress) << "frame " << frame;
    progress = load->progress();
  }
  EXPECT_FALSE(load->isDone());
  // 0.9 is where a load stops while activation is withheld; the rest is left for the activation
  // itself.
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  Scene* second = world.FindScene("Second");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->ObjectCount(), 2u) << "built, held inactive";
  EXPECT_EQ(scenes.ActiveSceneName(), "First");
  EXPECT_TRUE(TakeJournal().empty()) << "no creation step before activation is allowed";

  load->allowSceneActivation = true;
  // One frame does the whole switch: First is destroyed, then the new objects wake. Their Start
  // waits for the next frame, which is why the journal is read twice.
  world.Frame(kStep);
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(load->error().empty());
  EXPECT_EQ(scenes.ActiveSceneName(), "Second");
  EXPECT_EQ(world.FindScene("First"), nullptr);
  EXPECT_EQ(TakeJournal(), (Lines{"old.OnDestroy", "events.Awake", "b.Awake"}));
  world.Frame(kStep);
  EXPECT_EQ(TakeJournal(), (Lines{"events.Start", "b.Start"}));
}

// Calls LoadScene from its Update, as a button handler would.
struct Reloader : Component {
  // The journal line is written after LoadScene returns. If the load ran at once, bay.OnDestroy
  // would come before "reload asked", so the order in the journal shows that it waits. It asks
  // again in each frame it runs in, so the test steps just one.
  void Update() override {
    world().Get<SceneManager>()->LoadScene(scene);
    journal.push_back("reload asked");
  }
  std::string scene;
};

TEST_F(SceneManagerTest, KeptObjectsSurviveLoadsAndALoadAskedForInAFrameWaitsForItsEnd) {
  // The scene takes its name from the file, so elsewhere/Bay.json becomes Bay although it lies
  // outside scenes/.
  std::filesystem::path file = assets.Write("elsewhere/Bay.json", R"({"objects": [
    {"name": "Probe", "components": [{"type": "Probe", "fields": {"label": "bay"}}]}]})");
  ASSERT_TRUE(scenes.LoadScene(file.string()));
  EXPECT_EQ(scenes.ActiveSceneName(), "Bay");
  GameObject& kept = world.CreateObject("Kept");
  // Without this the object would be destroyed with Bay, and the Reloader with it.
  world.DontDestroyOnLoad(kept);
  kept.AddComponent<Reloader>().scene = "Bay";  // by name: found again from the path it came from
  // Drops the bay.Awake of the first load, leaving bay.Start for the frame to come.
  TakeJournal();

  world.Frame(kStep);
  // The first two entries come from the frame's own steps and the last two from the load at its
  // end. The new probe has no Start yet; that would come in the next frame.
  EXPECT_EQ(TakeJournal(), (Lines{"bay.Start", "reload asked", "bay.OnDestroy", "bay.Awake"}));
  EXPECT_TRUE(kept.IsAlive());
  EXPECT_EQ(scenes.ActiveSceneName(), "Bay");
  auto* probe = world.FindObjectOfType<Probe>();
  ASSERT_TRUE(probe);
  EXPECT_EQ(&probe->gameObject().scene(), &world.ActiveScene());
  EXPECT_TRUE(scenes.lastError().empty());
}

}  // namespace
