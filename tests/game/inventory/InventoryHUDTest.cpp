// The shipped HUD on the shipped fish and backpack asset: every entry finds its fish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineSystems.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/Instantiate.h"
#include "engine/data/SceneManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/UIText.h"
#include "game/GameTypes.h"
#include "game/inventory/Inventory.h"
#include "tests/support/TempAssets.h"

using namespace engine;

namespace {

struct InventoryHUDTest : ::testing::Test {
  static void SetUpTestSuite() {
    RegisterEngineTypes();
    RegisterGameTypes();
  }
  InventoryHUDTest() {
    Assets::SetFolder(SHORELINE_ASSET_DIR);  // the scene file alone comes from `files`
  }

  std::string Text(const char* path) {
    return hud->transform().Find(path)->gameObject().GetComponent<UIText>()->text;
  }
  // Every text drawn under `path`: a number shown twice must not show two values.
  std::vector<std::string> Texts(const std::string& path) {
    std::vector<UIText*> labels;
    hud->transform().Find(path)->gameObject().GetComponentsInChildren(labels);
    std::vector<std::string> texts;
    for (const UIText* label : labels) texts.push_back(label->text);
    return texts;
  }
  bool Shown(const char* fish) {
    return hud->transform().Find(std::string("Entries/") + fish)->gameObject().activeSelf();
  }

  testing_support::TempAssets files;  // catches the log; forgets the assets read
  std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
  World world;
  SceneManager& scenes = AddEngineSystems(world, {.store = store.get()}).scenes;
  GameObject* hud = nullptr;
};

TEST_F(InventoryHUDTest, EveryFishKindHasItsEntryAndTheLabelFollowsTheBackpack) {
  ASSERT_TRUE(scenes.LoadScene(files
                                   .Write("Hud.json", R"({"objects": [
    {"name": "Player", "components": [
      {"type": "Inventory", "fields": {"startCapacity": 10}},
      {"type": "ScriptableInventoryConnector", "fields": {"scriptableInventory": "Backpack"}}]},
    {"template": "InventoryHUD"}]})")
                                   .string()));
  Inventory& backpack = *world.FindObjectOfType<Inventory>();
  hud = world.ActiveScene().roots()[1];
  backpack.Add("Snapper", 2);
  world.Frame(1.f / 60);
  for (const char* fish : {"Sardine", "Mackerel", "Tuna"}) {
    backpack.Add(fish, 1);
    EXPECT_TRUE(Shown(fish)) << fish;
  }
  EXPECT_TRUE(Shown("Snapper"));
  EXPECT_EQ(Text("Entries/Snapper/Amount"), "2");
  EXPECT_EQ(Text("Entries/Tuna/Amount"), "1");
  EXPECT_EQ(Text("Capacity/Label"), "5/10");
  EXPECT_EQ(Texts("Capacity"), std::vector<std::string>{"5/10"});
  EXPECT_EQ(Texts("Entries/Snapper"), std::vector<std::string>{"2"});
  auto log = files.TakeLog();
  EXPECT_TRUE(log.empty()) << log.front();

  GameObject& collect = Instantiate(Assets::LoadTemplate("CollectItemUI"), &hud->transform());
  EXPECT_TRUE(collect.GetComponent<AnimationPlayer>()->IsPlaying("Collect"));
}

}  // namespace
