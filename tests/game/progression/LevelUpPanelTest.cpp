// The level-up panel's contents on the shipped interface: the number turning over from the old
// level to the new during the pop-up, the button's bounce, and the closing clip that hides the
// panel so the player can move again.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/CurrentLevel.h"
#include "game/core/GameUIPanelsManager.h"
#include "game/progression/LevelUpPanelManager.h"
#include "game/ui/LevelUpPanel.h"
#include "game/ui/StartPanel.h"
#include "tests/support/TestGame.h"

using namespace engine;

namespace {

const std::string kContent = "GameUI/LevelUpPanel/Content";
// Has to stay below kContent: these strings are built in the order they are written, and this one
// reads the other.
const std::string kCards = kContent + "/Window/Body/Cards/";

struct LevelUpPanelTest : testing_support::GameTest {
  LevelUpPanelTest() {
    // An ASSERT returns from its function, which a constructor does not allow, so a failed load is
    // reported with EXPECT and the setup goes on.
    EXPECT_TRUE(
        LoadObjects(std::string(testing_support::kManagers) + R"(, {"template": "GameUI"})"));
    Frames(1);
    // The start panel is put away first; the closing test needs no panel to be active at its end.
    Get<StartPanel>("GameUI/StartPanel").Hide();
  }
  LevelUpPanel& Panel() { return Get<LevelUpPanel>("GameUI/LevelUpPanel"); }
  std::string Number() { return Get<UIText>(kContent + "/Window/Body/Star/Number").text; }
  AnimationPlayer& Clips() { return Get<AnimationPlayer>(kContent); }
};

TEST_F(LevelUpPanelTest, TheNumberTurnsOverFromTheOldLevelToTheNewOneAsThePanelPopsUp) {
  CurrentLevel::Value = 3;
  // Level 3 opens the panel as well. It is given time and hidden, so that the step to 4 opens it
  // afresh with 3 as the old level.
  Seconds(2);
  Get<LevelUpPanelManager>(kContent).HidePanel();
  CurrentLevel::Value = 4;
  ASSERT_TRUE(Panel().IsActive());
  EXPECT_EQ(Number(), "3") << "the old level first";
  EXPECT_TRUE(Clips().IsPlaying("LevelUpPanelAnimation"));
  // The number has changed by 0.7 s. The button's bounce is looked for at 1.2 s, when the pop-up
  // clip has given way to it.
  Seconds(0.7f);
  EXPECT_EQ(Number(), "4") << "the clip turned it over";
  Seconds(0.5f);
  EXPECT_TRUE(Clips().IsPlaying("GetButtonBounce")) << "once the panel is up";
}

TEST_F(LevelUpPanelTest, EachLevelShowsTheFishAndTheDishItBrings) {
  struct Case {
    int level;
    const char* fish;
    const char* dish;
  };
  // One reference serves the whole loop, since the spot stays and only the card under it comes and
  // goes.
  Transform& spot = Find(kCards + "NewDish/Spot").transform();
  for (Case c : {Case{2, "Mackerel", "Mackerel Nigiri"}, Case{3, "Snapper", "Snapper Rice Bowl"},
                 Case{4, "Tuna", "Tuna Sashimi"}}) {
    CurrentLevel::Value = c.level;
    EXPECT_EQ(Get<UIText>(kCards + "NewFish/Name").text, c.fish);
    EXPECT_EQ(Get<UIImage>(kCards + "NewFish/Back/Icon").sprite, std::string("Icon_") + c.fish);
    ASSERT_EQ(spot.ChildCount(), 1u) << "one dish at a time";
    // The card is named after the fish, not the dish: level 2 gives DishCard_Mackerel, whose text
    // reads Mackerel Nigiri.
    const std::string card = kCards + "NewDish/Spot/DishCard_" + c.fish;
    EXPECT_EQ(Get<UIText>(card + "/Name").text, c.dish);
    EXPECT_EQ(Find(card).transform().LocalPosition(), vec3(0))
        << "on its spot, though the panel pops up from nothing";
    Get<LevelUpPanelManager>(kContent).HidePanel();
    // The card is looked for after a frame, not straight after the hide. An old card left on the
    // spot would make the next level's count two.
    Frames(1);
    EXPECT_EQ(spot.ChildCount(), 0u) << "the dish goes with the panel";
  }
}

TEST_F(LevelUpPanelTest, TheClosingClipHidesThePanelAndFreesThePlayer) {
  CurrentLevel::Value = 2;
  // Longer than the 1.2 s at which the first test finds the panel up, so the closing clip does not
  // start in the middle of the pop-up.
  Seconds(1.5f);
  ASSERT_TRUE(GameUIPanelsManager::IsAnyPanelActive());
  // ClosePanel only starts the clip. The panel still counts as active until the clip ends, within
  // 0.4 s, and the player is held until then.
  Get<LevelUpPanelManager>(kContent).ClosePanel();
  EXPECT_TRUE(Clips().IsPlaying("LevelUpAnimationClosing"));
  EXPECT_TRUE(Panel().IsActive()) << "still closing";
  Seconds(0.4f);
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_FALSE(Find(kContent).activeSelf());
  EXPECT_FALSE(GameUIPanelsManager::IsAnyPanelActive()) << "the player may move";
}

}  // namespace
