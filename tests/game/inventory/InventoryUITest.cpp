/*
 * Checks what the HUD shows of the backpack: the item entries with their pop animations, and the
 * capacity label. Level builds the scene as text, in which the "Backpack" asset links the player's
 * Inventory to the HUD. LoadLevel does not run the Start steps, so items added before the first
 * Frames call are what an entry finds when it starts, while later ones reach it as changes. Tests
 * then change the backpack, run frames to let clips play out, and read the entries back by path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/UIText.h"
#include "game/inventory/IInventoryItem.h"
#include "game/inventory/Inventory.h"
#include "tests/support/TestGame.h"

using namespace engine;

namespace {

// Stands in for a fish: what the entries need of one is its item name.
struct FixtureFish : Component, IInventoryItem {
  std::string fishName;
  // The templates that the fixture writes set the field by this name, so the two have to match.
  void Fields(FieldVisitor& v) { v.Field("fishName", fishName); }
  const std::string& ItemName() const override { return fishName; }
};

// A backpack (capacity 10) connected to the "Backpack" asset, and a HUD with an entry for
// sardines and one for tuna and the capacity label. `inventory` is the manager's _inventory.
std::string Level(const std::string& inventory = R"({"asset": "Backpack"})",
                  const std::string& tunaTemplate = "Fish_Tuna") {
  // The name goes in three times, because the entry refers to its own parts by their full path:
  // for "Sardine" these are "HUD/Sardine/Amount" and "HUD/Sardine". The label starts as "?", so a
  // test can tell one that was not written to from one that shows "0".
  auto entry = [](const std::string& name, const std::string& fish) {
    return R"({"name": ")" + name + R"(", "components": [
      {"type": "AnimationPlayer", "fields": {"clips": ["inventory/PopUp", "inventory/PopDown"],
        "playAutomatically": false}},
      {"type": "PlayerInventoryItemUI", "fields": {"item": ")" +
           fish + R"(",
        "txtAmount": "HUD/)" +
           name + R"(/Amount", "anim": "HUD/)" + name + R"("}}],
      "children": [{"name": "Amount", "components": [{"type": "UIText", "fields": {"text": "?"}}]}]})";
  };
  // The HUD has to stay the second object, as the fixture's Object looks for its paths below the
  // second root.
  return R"({"objects": [
    {"name": "Player", "components": [
      {"type": "Inventory", "fields": {"startCapacity": 10}},
      {"type": "ScriptableInventoryConnector", "fields": {"scriptableInventory": "Backpack"}}]},
    {"name": "HUD", "components": [
      {"type": "Canvas"},
      {"type": "InventoryUIManager", "fields": {"_inventory": )" +
         inventory + R"(,
        "inventoryItemUIs": ["HUD/Sardine", "HUD/Tuna"]}}],
     "children": [)" +
         entry("Sardine", "Fish_Sardine") + ", " + entry("Tuna", tunaTemplate) + R"(,
      {"name": "Capacity", "components": [
        {"type": "UIText", "fields": {"text": "?"}},
        {"type": "CapacityResourceUI", "fields": {"scriptableInventory": "Backpack",
          "txtValue": "HUD/Capacity"}}]}]}]})";
}

struct InventoryUITest : testing_support::GameTest {
  InventoryUITest() : GameTest({.content = testing_support::Content::Own}) {
    TypeRegistry::RegisterComponent<FixtureFish>("FixtureFish");
    std::filesystem::create_directories(files.path() / "clips");
    // The game's own clips are played, copied into the content folder of the test, where the
    // level's clip names are looked up.
    std::filesystem::copy(std::filesystem::path(SHORELINE_ASSET_DIR) / "clips/inventory",
                          files.path() / "clips/inventory");
    AnimationLibrary::Reset();
    files.Write("data/Backpack.json", R"({"type": "ScriptableInventory"})");
    for (const char* fish : {"Sardine", "Tuna"})
      files.Write(std::string("templates/Fish_") + fish + ".json",
                  std::string(R"({"name": "Fish", "components": [{"type": "FixtureFish",
                     "fields": {"fishName": ")") +
                      fish + R"("}}]})");
    // A template without an item name, for the entry that has to be left out.
    files.Write("templates/Rock.json", R"({"name": "Rock"})");
  }
  // The library is reached through static calls and so outlives the fixture; it is emptied in
  // order that the next test does not get clips loaded from this one's folder.
  ~InventoryUITest() override { AnimationLibrary::Reset(); }

  // Loads the level; its Start steps come with the first frame.
  void LoadLevel(const std::string& level) {
    ASSERT_TRUE(TestGame::Load(files.Write("scenes/Level.json", level).string()));
    // Looked up again after a load, since some tests load several levels in turn and the earlier
    // backpack goes with its level.
    backpack = world.FindObjectOfType<Inventory>();
  }
  GameObject& Object(const std::string& path) {
    // Paths start below the HUD, as in "Sardine/Amount".
    return world.ActiveScene().roots()[1]->transform().Find(path)->gameObject();
  }
  GameObject& Entry(const char* fish) { return Object(fish); }
  std::string Amount(const char* fish) {
    return Object(std::string(fish) + "/Amount").GetComponent<UIText>()->text;
  }
  AnimationPlayer& Anim(const char* fish) { return *Entry(fish).GetComponent<AnimationPlayer>(); }

  Inventory* backpack = nullptr;
};

TEST_F(InventoryUITest, AnEntryStartsWithWhatTheBackpackHeldBeforeWithoutPoppingUp) {
  LoadLevel(Level());
  // Added before the first frame, hence before the entries start.
  backpack->Add("Sardine", 2);
  Frames(1);
  EXPECT_TRUE(Entry("Sardine").activeSelf());
  EXPECT_EQ(Amount("Sardine"), "2");
  EXPECT_FALSE(Anim("Sardine").isPlaying());
  // Full size, although no clip has brought it there.
  EXPECT_EQ(Entry("Sardine").transform().LocalScale(), vec3(1));
  EXPECT_FALSE(Entry("Tuna").activeSelf()) << "an empty kind starts hidden";
  EXPECT_EQ(Amount("Tuna"), "0");
  EXPECT_EQ(Object("Capacity").GetComponent<UIText>()->text, "2/10");
}

TEST_F(InventoryUITest, AnEntryPopsUpOnTheFirstFishAndDownAfterTheLast) {
  LoadLevel(Level());
  Frames(1);
  backpack->Add("Tuna", 3);
  EXPECT_TRUE(Entry("Tuna").activeSelf());
  EXPECT_TRUE(Anim("Tuna").IsPlaying("PopUp"));
  EXPECT_EQ(Amount("Tuna"), "3");
  // Long enough for PopUp to play to its end.
  Frames(30);
  EXPECT_FALSE(Anim("Tuna").isPlaying());

  // The count goes from 3 to 5; a pop belongs to a change from none to some, or from some to none.
  backpack->Add("Tuna", 2);
  EXPECT_FALSE(Anim("Tuna").isPlaying()) << "more of a shown kind only changes the number";
  EXPECT_EQ(Amount("Tuna"), "5");

  backpack->Remove("Tuna", 5);
  EXPECT_TRUE(Anim("Tuna").IsPlaying("PopDown"));
  EXPECT_EQ(Amount("Tuna"), "0");
  EXPECT_TRUE(Entry("Tuna").activeSelf()) << "it stays while it pops down";
  Frames(30);
  EXPECT_FALSE(Entry("Tuna").activeSelf()) << "the end of PopDown hides it";
  EXPECT_FALSE(Entry("Sardine").activeSelf());
}

TEST_F(InventoryUITest, AFishBackDuringPopDownKeepsTheEntryShown) {
  LoadLevel(Level());
  Frames(1);
  backpack->Add("Tuna", 1);
  Frames(30);
  backpack->Remove("Tuna", 1);
  // PopDown is still under way after three frames, and the entry is not hidden yet.
  Frames(3);
  backpack->Add("Tuna", 2);
  EXPECT_TRUE(Anim("Tuna").IsPlaying("PopUp"));
  // Runs past the moment at which PopDown would have ended: had its ending still been due, it
  // would hide an entry that holds 2 fish.
  Frames(30);
  EXPECT_TRUE(Entry("Tuna").activeSelf());
  EXPECT_EQ(Entry("Tuna").transform().LocalScale(), vec3(1));
  EXPECT_EQ(Amount("Tuna"), "2");
}

TEST_F(InventoryUITest, AChangeOfAKindWithoutAnEntryChangesNothingShown) {
  LoadLevel(Level());
  backpack->Add("Sardine", 1);
  Frames(1);
  // There is no entry for Cod, so neither its arrival nor its last one leaving may touch the two
  // entries or start a clip.
  backpack->Add("Cod", 4);
  backpack->Remove("Cod", 4);
  EXPECT_TRUE(Entry("Sardine").activeSelf());
  EXPECT_EQ(Amount("Sardine"), "1");
  EXPECT_FALSE(Entry("Tuna").activeSelf());
  EXPECT_EQ(Amount("Tuna"), "0");
  EXPECT_FALSE(Anim("Sardine").isPlaying() || Anim("Tuna").isPlaying());
}

TEST_F(InventoryUITest, TheCapacityLabelFollowsCountsAndCapacity) {
  LoadLevel(Level());
  backpack->Add("Sardine", 4);
  Frames(1);
  backpack->Add("Tuna", 3);
  UIText& label = *Object("Capacity").GetComponent<UIText>();
  EXPECT_EQ(label.text, "7/10");
  // Either kind of capacity change has to refresh the text, and so does a removal: 10 + 4 = 14,
  // then 14 + 2 = 16 with 7 - 1 = 6 items.
  backpack->SetTemporaryCapacity(4);
  EXPECT_EQ(label.text, "7/14");
  backpack->AddExtraCapacity(2);
  backpack->Remove("Sardine", 1);
  EXPECT_EQ(label.text, "6/16");
}

TEST_F(InventoryUITest, TheManagerShowsAnyInventoryAndStaysInertOnAnythingElse) {
  struct Case {
    const char* inventory;
    bool shows;
  };
  files.Write("data/Other.json", R"({"type": "ScriptableInventory"})");
  // The manager accepts the asset or an object that has an Inventory. The HUD object has none, and
  // null names nothing; in both cases one line is logged and the labels keep their "?".
  for (const Case& c :
       {Case{R"({"asset": "Backpack"})", true}, Case{R"({"object": "Player"})", true},
        Case{R"({"object": "HUD"})", false}, Case{"null", false}}) {
    SCOPED_TRACE(c.inventory);
    LoadLevel(Level(c.inventory));
    backpack->Add("Sardine", 2);
    Frames(1);
    backpack->Add("Tuna", 1);
    EXPECT_EQ(Amount("Sardine"), c.shows ? "2" : "?");
    EXPECT_EQ(Amount("Tuna"), c.shows ? "1" : "?");
    // True in all the cases for two reasons: a working manager shows the entry because of the one
    // Tuna, and an inert one leaves it active as the level made it.
    EXPECT_EQ(Entry("Tuna").activeSelf(), true);
    EXPECT_EQ(files.TakeLog().size(), c.shows ? 0u : 1u);
  }
}

TEST_F(InventoryUITest, ASecondEntryForAKindOrOneWithoutAnItemIsLeftOutWithOneLine) {
  // With the first template both entries stand for sardines, and the first in the list keeps the
  // kind; the second template has no item name to go by.
  for (const char* tuna : {"Fish_Sardine", "Rock"}) {
    SCOPED_TRACE(tuna);
    LoadLevel(Level(R"({"asset": "Backpack"})", tuna));
    backpack->Add("Sardine", 2);
    Frames(1);
    EXPECT_EQ(files.TakeLog().size(), 1u);
    EXPECT_EQ(Amount("Sardine"), "2");
    EXPECT_FALSE(Entry("Tuna").activeSelf()) << "the entry left out stays empty";
    // A later change must not reach the entry left out either: the first one goes to 2 + 1 = 3 and
    // the other stays hidden.
    backpack->Add("Sardine", 1);
    EXPECT_EQ(Amount("Sardine"), "3");
    EXPECT_FALSE(Entry("Tuna").activeSelf());
  }
}

}  // namespace
