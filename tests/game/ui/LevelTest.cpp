/*
 * Checks how the stored level number selects a scene and how the interface shows the level. The
 * first tests drive LevelManager and the loading screen through scenes written for them; the later
 * ones load the GameUI template or a lone ring and write CurrentLevel. The two sides use different
 * stored keys, "LN" for the scene and "Level Resource" for the level shown. A stored level is
 * picked up silently by the next load, while a write to CurrentLevel notifies its listeners.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/anim/AnimationPlayer.h"
#include "engine/data/Instantiate.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/CurrentLevel.h"
#include "game/core/LevelNumber.h"
#include "game/ui/LevelManager.h"
#include "game/ui/LevelProgress_Circle.h"
#include "game/ui/LevelUpPanel.h"
#include "tests/support/TestGame.h"

using namespace engine;
using namespace testing_support;

namespace {

using LevelTest = GameTest;

// Numbers start at 1 and wrap by the list's length: 8 lands on index 7 % 3 = 1, "Cove". INT_MIN is
// among the cases because subtracting 1 from it overflows an int, so numbers below one have to be
// caught before any such step.
TEST_F(LevelTest, TheLevelNumberPicksASceneWrappingBeyondTheListAndFallingBackBelowOne) {
  GameObject& object = world.CreateObject("Levels");
  auto& levels = object.AddComponent<LevelManager>();
  levels.allScenes = {"Bay", "Cove", "Reef"};
  struct Case {
    int levelNumber;
    const char* scene;
  };
  for (const Case& c : {Case{1, "Bay"}, Case{3, "Reef"}, Case{4, "Bay"}, Case{8, "Cove"},
                        Case{0, "Bay"}, Case{-2, "Bay"}, Case{INT_MIN, "Bay"}})
    EXPECT_EQ(*levels.SceneFor(c.levelNumber), c.scene) << c.levelNumber;
  // An empty list leaves nothing to wrap by, and a remainder by zero is undefined, so the result
  // is null and callers must test for it.
  levels.allScenes.clear();
  EXPECT_EQ(levels.SceneFor(1), nullptr);
}

// A loading scene over "Bay" and "Cove", and the two level scenes.
struct LoadingTest : GameTest {
  LoadingTest() : GameTest({.content = testing_support::Content::Linked}) {
    WriteScene(std::string(kManagers) + R"(,
      {"name": "Loader", "components": [
        {"type": "LevelManager", "fields": {"allScenes": ["Bay", "Cove"]}},
        {"type": "AnimationPlayer", "fields": {"clips": ["loading/Dots"], "clip": "loading/Dots",
          "playAutomatically": false}},
        {"type": "Loading", "fields": {"loadingAnim": "Loader"}}],
       "children": [{"name": "Dot1"}, {"name": "Dot2"}, {"name": "Dot3"}]})",
               "Boot");
    // Bay gets no LevelManager; the last LoadLevel in the next-level test needs a scene without
    // one.
    WriteScene(kManagers, "Bay");
    WriteScene(std::string(kManagers) + R"(, {"name": "Levels", "components": [
      {"type": "LevelManager", "fields": {"allScenes": ["Bay", "Cove"]}}]})",
               "Cove");
  }
};

TEST_F(LoadingTest, TheStoredLevelsSceneReplacesTheLoadingScreenAfterThreeSecondsNotBefore) {
  Prefs::SetInt("LN", 2);
  ASSERT_TRUE(scenes.LoadScene("Boot"));
  Frames(1);
  EXPECT_TRUE(Get<AnimationPlayer>("Loader").IsPlaying("Dots"));
  Frames(178);  // 2.98 s: the level is loaded, held back
  EXPECT_EQ(scenes.ActiveSceneName(), "Boot");
  Frames(2);  // 3 s passes in this frame; the scene changes at its end
  EXPECT_EQ(scenes.ActiveSceneName(), "Cove");
}

// With "LN" unset the level counts as 1. The scene names are read with no frame in between, so
// NextLevel changes the scene within the call; level 3 becomes index 2 % 2 = 0, "Bay".
TEST_F(LoadingTest, NextLevelStoresTheNumberAtOnceAndLoadsItsScene) {
  ASSERT_TRUE(scenes.LoadScene("Cove"));
  Frames(1);
  LevelManager::NextLevel();  // level 1 -> 2: Cove again
  EXPECT_EQ(Prefs::GetInt("LN", 0), 2);
  EXPECT_EQ(scenes.ActiveSceneName(), "Cove");
  LevelManager::NextLevel();  // 3 wraps to Bay
  EXPECT_EQ(scenes.ActiveSceneName(), "Bay");
  LevelManager::LoadLevel();  // Bay has no manager: nothing is loaded
  EXPECT_EQ(scenes.ActiveSceneName(), "Bay");
}

// The shipped interface over a scene with the managers.
struct InterfaceLevelTest : GameTest {
  InterfaceLevelTest() {
    EXPECT_TRUE(LoadObjects(std::string(kManagers) + R"(, {"template": "GameUI"})"));
  }
  LevelUpPanel& LevelUp() { return Get<LevelUpPanel>("GameUI/LevelUpPanel"); }
  LevelProgress_Circle& Ring() {
    return Get<LevelProgress_Circle>("GameUI/GamePlayPanel/HUD/LevelRing");
  }
  std::string Text(const char* badge) {
    return Get<UIText>(std::string("GameUI/GamePlayPanel/HUD/LevelRing/") + badge + "/Num").text;
  }
};

TEST_F(InterfaceLevelTest, TheLevelUpPanelOpensOnEveryWriteButNotOnTheSilentLoad) {
  Prefs::SetInt("Level Resource", 3);
  // Loaded a second time because the fixture's constructor had loaded before the level was stored.
  ASSERT_TRUE(LoadObjects(std::string(kManagers) + R"(, {"template": "GameUI"})"));
  Frames(2);
  EXPECT_FALSE(LevelUp().IsActive()) << "loading level 3 tells no one";
  CurrentLevel::Value = 4;
  EXPECT_TRUE(LevelUp().IsActive());
  // Closed first, or the panel would still be open from the first write of 4 and the repeat would
  // prove nothing.
  LevelUp().Hide();
  CurrentLevel::Value = 4;  // the same level again
  EXPECT_TRUE(LevelUp().IsActive());
}

TEST_F(InterfaceLevelTest, TheRingShowsTheLevelAndTheNextAndEasesATenthOfTheWayEachFrame) {
  Prefs::SetInt("Level Resource", 2);
  ASSERT_TRUE(LoadObjects(std::string(kManagers) + R"(, {"template": "GameUI"})"));
  Frames(1);
  EXPECT_EQ(Text("Current"), "2");
  EXPECT_EQ(Text("Next"), "3");
  auto& fill = Get<UIImage>("GameUI/GamePlayPanel/HUD/LevelRing/Ring/Fill");
  // Each frame covers a tenth of what is left: 0 + 0.1 * 1 = 0.1, then 0.1 + 0.1 * 0.9 = 0.19.
  Ring().Fill_Change(1);
  Frames(1);
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.1f);
  Frames(1);
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.19f);

  CurrentLevel::Value = 3;  // a new level empties the ring
  EXPECT_EQ(Text("Current"), "3");
  EXPECT_EQ(Text("Next"), "4");
  EXPECT_EQ(fill.fillAmount, 0);
  // With isTestNum set, testLevel overrides the argument: RefreshAll(3) shows 7 and 8, not 3 and
  // 4.
  Ring().isTestNum = true;
  Ring().testLevel = 7;
  Ring().RefreshAll(3);
  EXPECT_EQ(Text("Current"), "7");
  EXPECT_EQ(Text("Next"), "8");
}

// A ring that is a root object is kept across scene loads and follows the level in every
// scene, though each scene's manager drops the listeners of the last when it goes.
TEST_F(LevelTest, ARingKeptAcrossLoadsFollowsTheLevelOfTheNextScene) {
  const std::string ring = R"({"name": "Ring", "components": [{"type": "LevelProgress_Circle",
      "fields": {"num1_text": "Ring/Current", "num2_text": "Ring/Next"}}],
    "children": [{"name": "Current", "components": [{"type": "UIText"}]},
                 {"name": "Next", "components": [{"type": "UIText"}]}]})";
  ASSERT_TRUE(LoadObjects(std::string(kManagers) + ", " + ring, "Bay"));
  Frames(1);
  // This reference outlives the second load because the root ring itself does.
  LevelProgress_Circle& kept = *LevelProgress_Circle::instance;
  CurrentLevel::Value = 2;
  auto shown = [&] { return kept.num1_text->text + "/" + kept.num2_text->text; };
  EXPECT_EQ(shown(), "2/3");

  Prefs::SetInt("Level Resource", 3);
  ASSERT_TRUE(LoadObjects(kManagers, "Cove"));
  Frames(1);
  ASSERT_EQ(LevelProgress_Circle::instance, &kept) << "kept across the load";
  EXPECT_EQ(shown(), "3/4") << "the level the new scene loaded";
  // A fresh write shows that the ring listens to the level in the new scene, beyond having been
  // refreshed once by the load.
  CurrentLevel::Value = 5;
  EXPECT_EQ(shown(), "5/6");
}

TEST_F(InterfaceLevelTest, ASecondRingDestroysItselfAndTheFirstStaysTheInstance) {
  LevelProgress_Circle* first = &Ring();
  ASSERT_EQ(LevelProgress_Circle::instance, first);
  Instantiate(Find("GameUI/GamePlayPanel/HUD/LevelRing"), &Find("GameUI").transform());
  // The copy's destruction is given a frame to take effect before the rings are counted.
  Frames(1);
  EXPECT_EQ(LevelProgress_Circle::instance, first);
  EXPECT_EQ(world.FindObjectsOfType<LevelProgress_Circle>().size(), 1u);
}

}  // namespace
