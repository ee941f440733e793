// Live reload in a running headless world: an edited scene, template or data file changes the
// running objects it describes and leaves alone what the game changed; a broken edit changes
// nothing; a file that adds objects loads the scene again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/data/Assets.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/LiveReload.h"
#include "engine/data/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/data/DataFixtures.h"
#include "tests/support/FrameStep.h"
#include "tests/support/TempAssets.h"

using namespace engine;
using testing::HasSubstr;
using testing_support::kStep;

namespace {

// Both arguments are pasted in as raw JSON: "[2, 1, 1]" becomes a size, while a quoted "big"
// becomes a string that the field cannot take. The extra text lands after the last object inside
// the array, so it must begin with a comma.
std::string BayScene(const char* crateSize, const char* extra = "") {
  return std::string(R"({"objects": [
    {"name": "Crate", "position": [0, 0, 0],
     "components": [{"type": "BoxCollider", "fields": {"size": )") +
         crateSize + R"(}}]},
    {"template": "Buoy", "name": "Buoy1", "position": [3, 0, 0]})" +
         extra + "]}";
}

std::string BuoyTemplate(const char* radius) {
  return std::string(R"({"name": "Buoy", "components": [{"type": "SphereCollider",
    "fields": {"radius": )") +
         radius + "}}]}";
}

struct LiveReloadTest : ::testing::Test {
  LiveReloadTest() {
    RegisterEngineTypes();
    data_test::RegisterFixtureTypes();
    assets.Write("scenes/Bay.json", BayScene("[1, 1, 1]"));
    assets.Write("templates/Buoy.json", BuoyTemplate("0.5"));
    assets.Write("data/Tide.json", R"({"type": "Tuning", "fields": {"speed": 2}})");
    EXPECT_TRUE(scenes.LoadScene("Bay"));
    reload = &world.Add<LiveReload>();
    world.Frame(kStep);
    crate = Find("Crate")->GetComponent<BoxCollider>();
    crate->transform().SetPosition(vec3(5, 0, 0));  // where the game moved it
    // Empties the log, so that a test's first TakeLog holds no lines from the setup.
    assets.TakeLog();
  }
  // Searches the active scene alone and gives null when nothing matches. The walk does not stop at
  // a match, so of two objects with one name the last visited is returned.
  GameObject* Find(const std::string& name) {
    GameObject* found = nullptr;
    world.ActiveScene().ForEachObject([&](GameObject& o) {
      if (o.name() == name) found = &o;
    });
    return found;
  }
  // Saves a file as an editor would, and lets the reload see it.
  void Edit(const std::string& file, const std::string& text) {
    assets.Write(file, text);
    reload->ApplyChanges();
  }

  // Declaration order matters: scenes is built from world, and members are destroyed in reverse,
  // so crate goes before the world and the asset folder goes last.
  testing_support::TempAssets assets;
  World world;
  SceneManager& scenes = AddEngineSystems(world).scenes;
  LiveReload* reload = nullptr;
  // Tests false once its component is gone, which tells a value written in place from a scene
  // loaded again.
  Ref<BoxCollider> crate;
};

TEST_F(LiveReloadTest, AnEditedSceneChangesTheFieldInTheRunningObjectAndKeepsItsPlace) {
  // The file differs from the loaded one only in size. Its position still reads [0, 0, 0], so the
  // crate must stay at x = 5, where the game put it.
  Edit("scenes/Bay.json", BayScene("[2, 1, 1]"));
  ASSERT_TRUE(crate) << "the object ran on, it was not made again";
  EXPECT_EQ(crate->size, vec3(2, 1, 1));
  EXPECT_EQ(crate->transform().Position(), vec3(5, 0, 0)) << "the file did not move it";
  EXPECT_THAT(assets.TakeLog(), testing::Contains(HasSubstr("1 values written into 1")));
  world.Frame(kStep);
  EXPECT_EQ(crate->size, vec3(2, 1, 1));
}

TEST_F(LiveReloadTest, AnEditedTemplateChangesItsPlacedCopies) {
  Edit("templates/Buoy.json", BuoyTemplate("0.75"));
  EXPECT_FLOAT_EQ(Find("Buoy1")->GetComponent<SphereCollider>()->radius, 0.75f);
  EXPECT_TRUE(crate);
}

TEST_F(LiveReloadTest, AnEditedDataAssetTakesItsNewValuesInPlace) {
  // Taken before the edit, so reading 7 through it shows that code holding the pointer sees the
  // new value without a second lookup.
  auto* tide = Assets::Find<data_test::Tuning>("Tide");
  ASSERT_NE(tide, nullptr);
  Edit("data/Tide.json", R"({"type": "Tuning", "fields": {"speed": 7}})");
  EXPECT_FLOAT_EQ(tide->speed, 7);
  EXPECT_EQ(Assets::Find<data_test::Tuning>("Tide"), tide);
}

TEST_F(LiveReloadTest, ABrokenEditChangesNothingAndSaysWhy) {
  struct Case {
    const char* file;
    std::string text;
  };
  // No case restores a good file, so later edits come on top of the broken ones before them, and
  // the expected values stay those of the first load: size 1, radius 0.5, speed 2.
  const Case cases[] = {
      {"scenes/Bay.json", "{\"objects\": ["},
      {"scenes/Bay.json", BayScene("\"big\"")},
      {"templates/Buoy.json", BuoyTemplate("[1]")},
      {"data/Tide.json", R"({"type": "Tuning", "fields": {"speed": "fast"}})"},
      // Valid JSON of the wrong shape, which the readers meet before checking any field.
      {"scenes/Bay.json", R"({"objects": 5})"},
      {"scenes/Bay.json", "[1, 2]"},
      {"scenes/Bay.json", R"({"objects": [5]})"},
      {"scenes/Bay.json", R"({"objects": [{"name": "Crate", "components": [{"fields": 1}]}]})"},
      {"scenes/Bay.json", R"({"objects": [{"name": 4, "position": "here"}]})"},
      {"templates/Buoy.json", R"({"components": 7})"},
      {"data/Tide.json", R"({"type": 9})"},
      {"templates/Buoy.json", "\"Buoy\""},
      {"data/Tide.json", "[1]"},
      {"data/Tide.json", R"({"type": "Tuning", "fields": 3})"},
  };
  auto* tide = Assets::Find<data_test::Tuning>("Tide");
  for (const Case& c : cases) {
    Edit(c.file, c.text);
    EXPECT_THAT(assets.TakeLog(), testing::Contains(HasSubstr("RELOAD: "))) << c.text;
    ASSERT_TRUE(crate) << c.text;
    EXPECT_EQ(crate->size, vec3(1, 1, 1)) << c.text;
    EXPECT_FLOAT_EQ(Find("Buoy1")->GetComponent<SphereCollider>()->radius, 0.5f) << c.text;
    EXPECT_FLOAT_EQ(tide->speed, 2) << c.text;
    EXPECT_TRUE(scenes.lastError().empty()) << "a live edit never ends the game";
  }
}

TEST_F(LiveReloadTest, AFileThatAddsObjectsLoadsTheSceneAgain) {
  // Gull has no running object to write into. Loading again makes new objects, so crate goes false
  // and the new Crate stands at [0, 0, 0] and not at x = 5.
  Edit("scenes/Bay.json", BayScene("[1, 1, 1]", R"(, {"name": "Gull"})"));
  EXPECT_FALSE(crate) << "the scene was loaded again";
  EXPECT_NE(Find("Gull"), nullptr);
  EXPECT_EQ(Find("Crate")->transform().Position(), vec3(0, 0, 0));
}

// Between frames, without being asked: the watcher sees the save a quarter second later.
TEST_F(LiveReloadTest, TheRunningWorldSeesASaveByItself) {
  assets.Write("scenes/Bay.json", BayScene("[3, 1, 1]"));
  // 400 sleeps of 5 ms give the watcher at least two seconds. The loop leaves as soon as the value
  // arrives, and if it never does the check below fails instead of the test hanging.
  for (int i = 0; i < 400 && crate->size.x != 3; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    world.Frame(kStep);
  }
  EXPECT_EQ(crate->size, vec3(3, 1, 1));
}

}  // namespace
