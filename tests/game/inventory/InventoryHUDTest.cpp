// The shipped HUD on the shipped fish and backpack asset: every entry finds its fish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/data/Instantiate.h"
#include "engine/ui/UIText.h"
#include "game/inventory/Inventory.h"
#include "tests/support/TestGame.h"

using namespace engine;

namespace {

// The helpers go through `hud`, which is null until the test has loaded the scene and set it. They
// also follow the result of Find unchecked, so a path has to exist in the HUD.
struct InventoryHUDTest : testing_support::GameTest {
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

  GameObject* hud = nullptr;
};

TEST_F(InventoryHUDTest, EveryFishKindHasItsEntryAndTheLabelFollowsTheBackpack) {
  ASSERT_TRUE(LoadObjects(R"({"name": "Player", "components": [
      {"type": "Inventory", "fields": {"startCapacity": 10}},
      {"type": "ScriptableInventoryConnector", "fields": {"scriptableInventory": "Backpack"}}]},
    {"template": "InventoryHUD"})"));
  Inventory& backpack = *world.FindObjectOfType<Inventory>();
  // Relies on the order of the loaded text: the player is the first root and the HUD the second.
  hud = world.ActiveScene().roots()[1];
  backpack.Add("Snapper", 2);
  world.Frame(1.f / 60);
  for (const char* fish : {"Sardine", "Mackerel", "Tuna"}) {
    // No frame runs between adding a fish and the check, so the entry has to appear in answer to
    // the backpack's change.
    backpack.Add(fish, 1);
    EXPECT_TRUE(Shown(fish)) << fish;
  }
  EXPECT_TRUE(Shown("Snapper"));
  EXPECT_EQ(Text("Entries/Snapper/Amount"), "2");
  EXPECT_EQ(Text("Entries/Tuna/Amount"), "1");
  // Two snappers and one each of the other three kinds make 5, out of the startCapacity of 10.
  EXPECT_EQ(Text("Capacity/Label"), "5/10");
  EXPECT_EQ(Texts("Capacity"), std::vector<std::string>{"5/10"});
  EXPECT_EQ(Texts("Entries/Snapper"), std::vector<std::string>{"2"});
  auto log = files.TakeLog();
  // log.front() is only evaluated when the check fails, so an empty log is not read.
  EXPECT_TRUE(log.empty()) << log.front();

  GameObject& collect = Instantiate(Assets::LoadTemplate("CollectItemUI"), &hud->transform());
  // Checked without a frame in between: the clip has to be playing as soon as the item is created.
  EXPECT_TRUE(collect.GetComponent<AnimationPlayer>()->IsPlaying("Collect"));
}

}  // namespace
