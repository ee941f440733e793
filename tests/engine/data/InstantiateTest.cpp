/*
 * Checks that copies made by Instantiate, from a template or from a live object, come out
 * complete: references inside the copied tree lead into the copy, those to outside objects stay,
 * and creation hooks run in the right order. Each test writes its JSON into temporary assets,
 * loads or copies from them, and reads the probes' journal along with the fields of the copy.
 * Awake is noted during the call itself, while Start waits for the next frame, so the tests drain
 * the journal between the two.
 */
#include <gtest/gtest.h>

#include "engine/data/EngineSystems.h"
#include "engine/data/Instantiate.h"
#include "engine/data/SceneDump.h"
#include "engine/data/SceneManager.h"
#include "tests/engine/data/DataFixtures.h"
#include "tests/support/FrameStep.h"
#include "tests/support/TempAssets.h"

using namespace engine;
using namespace data_test;
using testing_support::TempAssets;
using Lines = std::vector<std::string>;

namespace {

using testing_support::kStep;

struct InstantiateTest : ::testing::Test {
  InstantiateTest() {
    RegisterFixtureTypes();
    // Drops what earlier tests left behind, including any notes made while their world was taken
    // down: members end after the destructor's body, too late for the call there.
    TakeJournal();
    // Tuning names the Crate template and Crate names Tuning, so loading either one must cope with
    // the circle.
    assets.Write("data/Tuning.json", R"({"type": "Tuning", "fields": {"prefab": "Crate"}})");
    // Paths in a template begin with the name of its own root, so "Crate/Lid" is the lid of
    // whichever copy holds the reference. The lid's priority of -1 puts its hooks before the
    // crate's.
    assets.Write("templates/Crate.json", R"({
      "name": "Crate", "tag": "Cargo",
      "components": [
        {"type": "Probe", "fields": {"label": "crate"}},
        {"type": "Everything", "fields": {"target": "Crate/Lid", "partner": "Crate",
          "tuning": "Tuning", "prefab": "Crate", "stops": ["Crate/Lid", "Crate"]}}],
      "children": [{"name": "Lid", "position": [0, 1, 0],
                    "components": [{"type": "Probe", "fields": {"label": "lid", "priority": -1}}]}]
    })");
  }
  ~InstantiateTest() override { TakeJournal(); }

  TempAssets assets;
  // Declared after the assets so that it is destroyed before them, and before `scenes`, whose
  // initialiser uses it.
  World world;
  SceneManager& scenes = AddEngineSystems(world).scenes;
};

// A probe that also notes the hooks a disabled component must not get.
struct Hooks : Probe {
  // The fields come from Probe, so a file can set the label, and Awake, Start and OnDestroy are
  // noted as there.
  void Update() override { journal.push_back(label + ".Update"); }

 protected:
  void OnEnable() override { journal.push_back(label + ".OnEnable"); }
  void OnDisable() override { journal.push_back(label + ".OnDisable"); }
};

TEST_F(InstantiateTest, ATemplateCopyPointsIntoItselfAndRunsItsCreationStepsAtOnce) {
  world.SetActiveScene(world.CreateScene("Bay"));
  const Template& crate = Assets::LoadTemplate("Crate");
  Tuning* tuning = Assets::Find<Tuning>("Tuning");
  GameObject& dock = world.CreateObject("Dock");

  GameObject& first = Instantiate(crate, vec3(5, 0, 0), Euler(0, 90, 0), &dock.transform());
  EXPECT_EQ(TakeJournal(), (Lines{"lid.Awake", "crate.Awake"})) << "at once, by priority";
  GameObject& second = Instantiate(crate);
  TakeJournal();

  // Checking two copies shows that each refers to its own lid and not to the other's.
  for (GameObject* copy : {&first, &second}) {
    auto* e = copy->GetComponent<Everything>();
    GameObject* lid = &copy->transform().GetChild(0).gameObject();
    EXPECT_EQ(e->target.Get(), lid);
    EXPECT_EQ(e->partner.Get(), e);
    EXPECT_EQ(e->stops, (std::vector<Ref<GameObject>>{lid, copy}));
    EXPECT_EQ(e->tuning, tuning) << "data assets are shared, not copied";
    EXPECT_EQ(e->prefab, &crate);
    EXPECT_EQ(copy->tag(), "Cargo");
  }
  EXPECT_EQ(first.transform().Parent(), &dock.transform());
  EXPECT_NEAR(first.transform().Position().x, 5, 1e-5);
  EXPECT_NEAR(first.transform().Forward().x, 1, 1e-5);
  EXPECT_NEAR(first.transform().GetChild(0).Position().y, 1, 1e-5);
  // A copy made without a parent goes into the active scene, which is why the test sets one first.
  EXPECT_EQ(&second.scene(), &world.ActiveScene());

  world.Frame(kStep);
  // Priority orders the components within one copy; it does not pull the second lid ahead of the
  // first crate.
  EXPECT_EQ(TakeJournal(), (Lines{"lid.Start", "crate.Start", "lid.Start", "crate.Start"}));
}

TEST_F(InstantiateTest, ACopyOfALiveObjectTakesItsCurrentFieldsAndFreshRunTimeState) {
  assets.Write("scenes/Yard.json", R"({"objects": [
    {"name": "Depot", "components": [{"type": "Everything", "fields": {"label": "depot"}}]},
    {"name": "Spawner", "components": [
      {"type": "Everything", "fields": {"target": "Spawner/Arm", "partner": "Depot",
                                        "stops": ["Spawner", "Depot"]}},
      {"type": "Probe", "enabled": false, "fields": {"label": "spawner"}}],
     "children": [{"name": "Arm", "active": false,
                   "components": [{"type": "Probe", "fields": {"label": "arm"}}]}]}]})");
  ASSERT_TRUE(scenes.LoadScene("Yard"));
  // The roots keep the order of the file: Depot is 0 and Spawner is 1.
  GameObject& spawner = *world.ActiveScene().roots()[1];
  GameObject& depot = *world.ActiveScene().roots()[0];
  auto& original = *spawner.GetComponent<Everything>();
  original.speed = 9;    // an editor-set field changed while playing: the copy takes it
  original.runTime = 7;  // run-time state: the copy starts afresh
  TakeJournal();

  // The parent is the very object being copied, so the tree grows below its own source during the
  // call.
  GameObject& copy = Instantiate(spawner, &spawner.transform());
  // The spawner's probe is disabled in the file but its object is active, so it still gets its
  // Awake.
  EXPECT_EQ(TakeJournal(), (Lines{"spawner.Awake"})) << "the arm's copy is inactive, as is the arm";
  auto& e = *copy.GetComponent<Everything>();
  GameObject& arm = copy.transform().GetChild(0).gameObject();
  EXPECT_EQ(e.speed, 9);
  EXPECT_EQ(e.runTime, 0);
  EXPECT_EQ(e.target.Get(), &arm);
  EXPECT_EQ(e.partner.Get(), depot.GetComponent<Everything>()) << "outside references stay";
  // One list holds both kinds: the entry for the spawner now means the copy, and the one for the
  // depot still means the original.
  EXPECT_EQ(e.stops, (std::vector<Ref<GameObject>>{&copy, &depot}));
  EXPECT_FALSE(copy.GetComponent<Probe>()->enabled());
  EXPECT_FALSE(arm.activeSelf());
  EXPECT_EQ(copy.transform().Parent(), &spawner.transform());
  // The one child is the copied arm; a copy that picked itself up along the way would have a
  // second.
  EXPECT_EQ(copy.transform().ChildCount(), 1u) << "copying into its own subtree copies it once";

  spawner.SetActive(false);
  // An inactive source gives an inactive copy, and with it nothing below wakes, the earlier copy
  // inside the spawner included.
  GameObject& sleeping = Instantiate(spawner);
  EXPECT_FALSE(sleeping.activeSelf());
  EXPECT_TRUE(TakeJournal().empty()) << "an inactive copy waits for its activation";
}

TEST_F(InstantiateTest, AnEntryDisabledInItsFileGetsNoHookButAwakeUntilItIsEnabled) {
  TypeRegistry::RegisterComponent<Hooks>("Hooks");
  assets.Write("templates/Buoy.json", R"({"name": "Buoy", "components": [
    {"type": "Hooks", "enabled": false, "fields": {"label": "buoy"}}]})");
  assets.Write("scenes/Quay.json", R"({"objects": [
    {"name": "Bell", "components": [{"type": "Hooks", "enabled": false,
                                     "fields": {"label": "bell"}}]},
    {"template": "Buoy"}]})");
  ASSERT_TRUE(scenes.LoadScene("Quay"));
  // Awake depends on the object being active, not on the component being enabled, whether the
  // entry stands in the scene or comes from a template placed there.
  EXPECT_EQ(TakeJournal(), (Lines{"bell.Awake", "buoy.Awake"}));
  GameObject& bell = *world.ActiveScene().roots()[0];
  Instantiate(Assets::LoadTemplate("Buoy"));
  Instantiate(bell);
  EXPECT_EQ(TakeJournal(), (Lines{"buoy.Awake", "bell.Awake"}))
      << "copies of a template and of a live object keep the entry disabled";
  // Two frames, so that a Start or Update merely put off to a later frame would show up as well.
  world.Frame(kStep);
  world.Frame(kStep);
  EXPECT_TRUE(TakeJournal().empty());

  for (Hooks* hooks : world.FindObjectsOfType<Hooks>()) hooks->SetEnabled(true);
  // The order is that of creation: bell and buoy from the scene, then the copied buoy and the
  // copied bell.
  EXPECT_EQ(TakeJournal(), (Lines{"bell.OnEnable", "buoy.OnEnable", "buoy.OnEnable",
                                  "bell.OnEnable"}));
  world.Frame(kStep);
  // The Start calls held back until now all run before the first Update, within one frame.
  EXPECT_EQ(TakeJournal(), (Lines{"bell.Start", "buoy.Start", "buoy.Start", "bell.Start",
                                  "bell.Update", "buoy.Update", "buoy.Update", "bell.Update"}));
}

// Copies of a template are built from a plan read once; a template placed in a scene is built
// by the scene's builder. Both must come out the same: objects, keys, fields and creation order.
TEST_F(InstantiateTest, ATemplateCopyIsTheObjectTreeItsFileBuildsInAScene) {
  // The tree has what the two builders could treat differently: priorities out of file order, a
  // disabled component, an inactive grandchild and two children of the same name. The notes should
  // read mast (-1), oar (0), rig (2), with none from the inactive flag.
  assets.Write("templates/Rig.json", R"({
    "name": "Rig", "tag": "Boat", "layer": 3, "rotation": [0, 45, 0], "scale": [2, 2, 2],
    "components": [
      {"type": "Probe", "fields": {"label": "rig", "priority": 2}},
      {"type": "Everything", "enabled": false,
       "fields": {"target": "Rig/Mast/Flag", "partner": "Rig", "stops": ["Rig/Mast"]}}],
    "children": [
      {"name": "Mast", "position": [0, 3, 0], "layer": 5,
       "components": [{"type": "Probe", "fields": {"label": "mast", "priority": -1}}],
       "children": [{"name": "Flag", "active": false,
                     "components": [{"type": "Probe", "fields": {"label": "flag"}}]}]},
      {"name": "Oar", "components": [{"type": "Probe", "fields": {"label": "oar"}}]},
      {"name": "Oar", "tag": "Spare"}]})");
  assets.Write("scenes/Harbour.json", R"({"objects": [{"template": "Rig"}]})");
  ASSERT_TRUE(scenes.LoadScene("Harbour"));
  // The scene's own build supplies the expected notes, so the two ways are held against each other
  // and not against a list written by hand.
  const Lines built = TakeJournal();
  const Json placed = DumpScenes(world)["scenes"][1]["objects"];

  world.SetActiveScene(world.CreateScene("Yard"));
  GameObject& copy = Instantiate(Assets::LoadTemplate("Rig"));
  EXPECT_EQ(TakeJournal(), built);
  // Yard was made after Harbour and follows it in the dump, at index 2 after index 1.
  EXPECT_EQ(DumpScenes(world)["scenes"][2]["objects"], placed);
  auto& e = *copy.GetComponent<Everything>();
  GameObject& mast = copy.transform().GetChild(0).gameObject();
  // Both trees hold the same names, so the references are checked by address to show that they do
  // not lead into the Harbour one.
  EXPECT_EQ(e.target.Get(), &mast.transform().GetChild(0).gameObject()) << "into the copy";
  EXPECT_EQ(e.partner.Get(), &e);
  EXPECT_EQ(e.stops, (std::vector<Ref<GameObject>>{&mast}));
}

}  // namespace
