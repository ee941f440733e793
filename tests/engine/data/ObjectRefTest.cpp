/*
 * Checks a component field that can refer to either a scene object or a data asset, from the JSON
 * that sets it to the dump that writes it back. A small scene is written to a temporary folder and
 * loaded with a different target each time, and the field is then read through the loaded
 * component. The later tests build objects from templates to see where a copy's reference points
 * and that inspecting a template runs nothing.
 */
#include <gtest/gtest.h>

#include "engine/data/EngineSystems.h"
#include "engine/data/Instantiate.h"
#include "engine/data/ObjectRef.h"
#include "engine/data/SceneDump.h"
#include "engine/data/SceneManager.h"
#include "engine/data/TemplateInspection.h"
#include "tests/engine/data/DataFixtures.h"
#include "tests/support/TempAssets.h"

using namespace engine;
using namespace data_test;
using testing_support::TempAssets;

namespace {

struct Pointer : Component {
  ObjectRef target;
  void Fields(FieldVisitor& v) { v.Field("target", target); }
};

struct ObjectRefTest : ::testing::Test {
  // The journal outlives a single test, so it is emptied before and after each one.
  ObjectRefTest() {
    RegisterFixtureTypes();
    TypeRegistry::RegisterComponent<Pointer>("Pointer");
    TakeJournal();
    assets.Write("data/Tuning.json", R"({"type": "Tuning", "fields": {"speed": 3}})");
  }
  ~ObjectRefTest() override { TakeJournal(); }

  // The target is pasted in as raw JSON, so null and wrong shapes can be passed. Each call writes
  // over the same file and loads it by its full path; a load that succeeds ends the objects of the
  // last one, and with them any reference into them.
  bool Load(const std::string& target) {
    return scenes.LoadScene(assets
                                .Write("scenes/Bay.json", R"({"objects": [
      {"name": "Boat", "components": [{"type": "Probe", "fields": {"label": "boat"}}]},
      {"name": "Pointer", "components": [{"type": "Pointer", "fields": {"target": )" +
                                                              target + "}}]}]}")
                                .string());
  }
  // Dereferences without a check, so call it only after a Load that returned true.
  Pointer& LoadedPointer() { return *world.FindObjectOfType<Pointer>(); }

  TempAssets assets;
  World world;
  SceneManager& scenes = AddEngineSystems(world).scenes;
};

TEST_F(ObjectRefTest, ItHoldsAnObjectOrAnAssetAndGivesWhatItIs) {
  ASSERT_TRUE(Load(R"({"object": "Boat"})"));
  ObjectRef& boat = LoadedPointer().target;
  EXPECT_EQ(boat.As<Probe>()->label, "boat") << "an object gives its components";
  EXPECT_EQ(boat.As<Tuning>(), nullptr);
  // Scene 0 is the persistent one and Bay is 1; within Bay, Boat is object 0 and Pointer object 1.
  EXPECT_EQ(DumpScenes(world)["scenes"][1]["objects"][1]["components"][0]["fields"]["target"],
            Json::parse(R"({"object": "Boat"})"));

  ASSERT_TRUE(Load(R"({"asset": "Tuning"})"));
  ObjectRef& tuning = LoadedPointer().target;
  EXPECT_EQ(tuning.As<Tuning>()->speed, 3);
  EXPECT_EQ(tuning.As<Probe>(), nullptr);
  EXPECT_EQ(tuning.As<DataAsset>(), Assets::Find<Tuning>("Tuning"));

  ASSERT_TRUE(Load("null"));
  EXPECT_FALSE(LoadedPointer().target);
}

TEST_F(ObjectRefTest, ADestroyedObjectReadsAsNone) {
  ASSERT_TRUE(Load(R"({"object": "Boat"})"));
  // A copy of the field's value, unlike the references taken above: it must notice the destruction
  // by itself.
  ObjectRef boat = LoadedPointer().target;
  Destroy(*boat.object());
  world.Frame(1.f / 60);
  EXPECT_FALSE(boat);
  EXPECT_EQ(boat.As<Probe>(), nullptr);
}

TEST_F(ObjectRefTest, AnythingElseStopsTheLoadWithTheField) {
  struct Case {
    const char* target;
    const char* problem;
  };
  for (const Case& c : {Case{R"("Boat")", "Pointer.target: expected {\"object\": path}"},
                        Case{R"({"object": "Boat", "asset": "Tuning"})", "expected {"},
                        Case{R"({"object": "Raft"})", "target.object: no object \"Raft\""},
                        Case{R"({"asset": "Nope"})", "target.asset: no data asset \"Nope\""}}) {
    SCOPED_TRACE(c.target);
    EXPECT_FALSE(Load(c.target));
    auto log = assets.TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(c.problem), std::string::npos) << log[0];
  }
}

TEST_F(ObjectRefTest, ACopyPointsIntoItselfAndKeepsAssets) {
  // The path starts at the template's own root, so in a copy it must lead to that copy's Mast, its
  // first child.
  assets.Write("templates/Raft.json", R"({"name": "Raft", "components": [
    {"type": "Pointer", "fields": {"target": {"object": "Raft/Mast"}}}],
    "children": [{"name": "Mast"}]})");
  world.SetActiveScene(world.CreateScene("Bay"));
  GameObject& raft = Instantiate(Assets::LoadTemplate("Raft"));
  EXPECT_EQ(raft.GetComponent<Pointer>()->target.object(),
            &raft.transform().GetChild(0).gameObject());
  raft.GetComponent<Pointer>()->target = Assets::Find<Tuning>("Tuning");
  GameObject& copy = Instantiate(raft);
  EXPECT_EQ(copy.GetComponent<Pointer>()->target.As<Tuning>(), Assets::Find<Tuning>("Tuning"));
}

TEST_F(ObjectRefTest, AnInspectedTemplateNeverRunsAndLeavesNothingBehind) {
  assets.Write("templates/Crate.json", R"({"name": "Crate", "components": [
    {"type": "Probe", "fields": {"label": "crate"}}]})");
  Scene& bay = world.CreateScene("Bay");
  world.SetActiveScene(bay);
  const Template& crate = Assets::LoadTemplate("Crate");
  TakeJournal();
  {
    // The block ends the inspection before the frame runs, so anything it left behind would show
    // up in the checks after it.
    TemplateInspection inspection(crate);
    EXPECT_EQ(inspection.root().GetComponent<Probe>()->label, "crate");
    EXPECT_EQ(&world.ActiveScene(), &bay);
  }
  world.Frame(1.f / 60);
  EXPECT_TRUE(TakeJournal().empty()) << "no creation, start or destruction step";
  EXPECT_EQ(world.scenes().size(), 2u) << "the persistent scene and Bay";
  EXPECT_EQ(world.FindObjectOfType<Probe>(true), nullptr);
}

}  // namespace
