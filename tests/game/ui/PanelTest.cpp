/*
 * Tests the open and closed state of panels, the shared count of open ones and the ways to reach a
 * panel: directly, through a PanelEvent asset, by method name and through static calls on the live
 * instance. The recurring rule is that a panel's flag, its content and the count agree in the end,
 * whether the panel is hidden, deactivated, destroyed or changed again by a handler. The count
 * belongs to GameUIPanelsManager and spans the panels, so its checks cover A and B together.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationPlayer.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "game/core/GameUIPanelsManager.h"
#include "game/ui/PanelEvent.h"
#include "game/ui/ShoppingPanel.h"
#include "game/ui/UIPanelEventConnector.h"
#include "game/ui/UpgradePanel.h"
#include "tests/support/TestGame.h"

using namespace engine;
using namespace testing_support;

namespace {

// Notes, in each hook, what the panel and the count look like there.
struct RecordingPanel : GameUIPanel {
  std::vector<std::string> heard;
  // Records the state as it is inside the hook, for example "OnShow open shown uncounted". That
  // pins down the order of the steps, which a check after the call could not see.
  void Note(const char* hook) {
    heard.push_back(std::string(hook) + (IsActive() ? " open" : " closed") +
                    (content->activeSelf() ? " shown" : " hidden") +
                    (GameUIPanelsManager::IsAnyPanelActive() ? " counted" : " uncounted"));
  }
  void OnShow() override { Note("OnShow"); }
  void OnHide() override { Note("OnHide"); }
};

// Two panels, each with a connector to the "SettingsPanelEvent" asset and a hidden content.
constexpr const char* kPanels = R"(
  {"name": "A", "components": [
    {"type": "RecordingPanel", "fields": {"content": "A/Content"}},
    {"type": "UIPanelEventConnector", "fields": {"panelEvent": "SettingsPanelEvent"}}],
   "children": [{"name": "Content", "active": false}]},
  {"name": "B", "components": [
    {"type": "RecordingPanel", "fields": {"content": "B/Content"}},
    {"type": "UIPanelEventConnector", "fields": {"panelEvent": "SettingsPanelEvent"}}],
   "children": [{"name": "Content", "active": false}]})";

struct PanelTest : GameTest {
  PanelTest() {
    // Registered before the load, since kPanels names the type by its string.
    TypeRegistry::RegisterComponent<RecordingPanel>("RecordingPanel");
    EXPECT_TRUE(LoadObjects(kPanels));
  }
  RecordingPanel& A() { return Get<RecordingPanel>("A"); }
  RecordingPanel& B() { return Get<RecordingPanel>("B"); }
  PanelEvent& Event() { return *Assets::Find<PanelEvent>("SettingsPanelEvent"); }
};

TEST_F(PanelTest, ShowAndHideRunInOrderAndOpeningTwiceCountsOnce) {
  int opened = 0, closed = 0;
  A().OpenedEvent.Add([&] { ++opened; });
  A().ClosedEvent.Add([&] { ++closed; });
  A().Show();
  A().Show();
  EXPECT_TRUE(GameUIPanelsManager::IsAnyPanelActive());
  A().Hide();
  A().Hide();
  EXPECT_FALSE(GameUIPanelsManager::IsAnyPanelActive());
  EXPECT_FALSE(Find("A/Content").activeSelf());
  // Neither hook sees a count: showing calls its hook before the panel is counted, hiding after it
  // is uncounted. There is one entry for each, though both calls are made twice, because a repeat
  // does nothing.
  EXPECT_EQ(A().heard, (std::vector<std::string>{"OnShow open shown uncounted",
                                                 "OnHide closed shown uncounted"}));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
}

// A handler of the count may change the panel again: the panel's own events then tell only
// the change that stands, so no "opened" comes after the "closed" that undid it.
TEST_F(PanelTest, OpenedAndClosedTellOnlyTheChangeThatStands) {
  std::vector<std::string> told;
  A().OpenedEvent.Add([&] { told.push_back("opened"); });
  A().ClosedEvent.Add([&] { told.push_back("closed"); });
  struct Case {
    const char* what;
    engine::Event<>& event;
    void (GameUIPanel::*first)();
    void (GameUIPanel::*undo)();
    std::vector<std::string> told;
  };
  // In the first case Show raises OnAnyPanelShow, whose handler calls Hide, and "closed" is told;
  // back in Show the panel is no longer open, so "opened" is left out. The second case is the
  // mirror image.
  const Case cases[] = {
      {"a show handler closes it",
       GameUIPanelsManager::OnAnyPanelShow,
       &GameUIPanel::Show,
       &GameUIPanel::Hide,
       {"closed"}},
      {"a hide handler opens it",
       GameUIPanelsManager::OnAllPanelsHide,
       &GameUIPanel::Hide,
       &GameUIPanel::Show,
       {"opened"}},
  };
  for (const Case& c : cases) {
    // A panel must be open before it can be hidden. The "opened" this adds is cleared below,
    // before the call under test.
    if (c.first == &GameUIPanel::Hide) A().Show();
    const EventHandlerId undo = c.event.Add([&] { (A().*c.undo)(); }, &Find("A"));
    told.clear();
    (A().*c.first)();
    // Left in place, the first case's handler would close the panel that the second case opens to
    // begin with.
    c.event.Remove(undo);
    EXPECT_EQ(told, c.told) << c.what;
    EXPECT_EQ(A().IsActive(), c.first == &GameUIPanel::Hide) << c.what;
    EXPECT_EQ(Find("A/Content").activeSelf(), A().IsActive()) << c.what;
  }
  A().Hide();  // before `told` ends
}

// Show on an inactive object is ignored altogether: neither the panel's flag nor the count goes
// up.
TEST_F(PanelTest, APanelOnAnInactiveObjectIsNotOpenedNotEvenThroughItsEvent) {
  Find("A").SetActive(false);
  A().Show();
  EXPECT_FALSE(A().IsActive());
  Find("B").SetActive(false);  // B's connector was the last enabled: the event is unconnected
  Event().Show();
  EXPECT_FALSE(A().IsActive());
  EXPECT_FALSE(B().IsActive());
  EXPECT_FALSE(GameUIPanelsManager::IsAnyPanelActive());
}

// Deactivating A switches off the content's own flag too, so the content would not come back
// merely with its object. B is destroyed while open, and the count must drop with it, or a panel
// would seem open for good.
TEST_F(PanelTest, ClosingThePanelsObjectClosesItAndDestroyingAnOpenOneUncountsIt) {
  A().Show();
  Find("A").SetActive(false);
  EXPECT_FALSE(A().IsActive());
  EXPECT_FALSE(Find("A/Content").activeSelf());
  B().Show();
  world.Destroy(Find("B"));
  Frames(1);
  EXPECT_FALSE(GameUIPanelsManager::IsAnyPanelActive());
}

// The asset holds one set of callbacks. Enabling a connector overwrites them and disabling one
// empties them whoever set them, so disabling B cuts off A, though A connected last.
TEST_F(PanelTest, TwoConnectorsOnOneAssetTheLastEnabledWinsAndEitherDisabledEmptiesBoth) {
  Event().Show();
  EXPECT_TRUE(B().IsActive()) << "B was enabled last";
  EXPECT_FALSE(A().IsActive());
  Event().Hide();
  EXPECT_FALSE(B().IsActive());

  Find("A").SetActive(false);
  Find("A").SetActive(true);  // A connects again, replacing B
  Event().Show();
  EXPECT_TRUE(A().IsActive());
  Event().Hide();
  Get<UIPanelEventConnector>("B").SetEnabled(false);  // empties both callbacks
  Event().Show();
  EXPECT_FALSE(A().IsActive());
  EXPECT_FALSE(B().IsActive());
}

TEST_F(PanelTest, ButtonsReachTheEventAssetByName) {
  ASSERT_TRUE(CallMethod(Event(), "Show"));
  EXPECT_TRUE(B().IsActive());
  ASSERT_TRUE(CallMethod(Event(), "Hide"));
  EXPECT_FALSE(B().IsActive());
}

struct SingletonPanelTest : GameTest {
  // An upgrade panel whose window carries its opening and closing clips.
  bool LoadUpgradePanel() {
    return LoadObjects(R"({"name": "Upgrade", "components": [{"type": "UpgradePanel",
      "fields": {"content": "Upgrade/Content", "hideAnim": "Upgrade/Content"}}],
      "children": [{"name": "Content", "active": false, "components": [{"type": "AnimationPlayer",
        "fields": {"clips": ["panel/PopUp", "panel/UpgradePanelClosing"],
                   "clip": "panel/PopUp"}}]}]})");
  }
};

TEST_F(SingletonPanelTest, StaticOperationsActOnTheLiveInstanceAndNothingWithout) {
  // Listeners belong to the live panel: one registered while there is none is dropped, not kept
  // for later, so `early` stays 0 when the panel opens.
  int early = 0;
  ShoppingPanel::ShowPanel();  // none live: nothing happens
  ShoppingPanel::RegisterOpenedListener([&] { ++early; });
  ASSERT_TRUE(LoadObjects(R"({"name": "Shop", "components": [{"type": "ShoppingPanel",
    "fields": {"content": "Shop/Content"}}], "children": [{"name": "Content", "active": false}]})"));
  int opened = 0;
  ShoppingPanel::RegisterOpenedListener([&] { ++opened; });
  ShoppingPanel::ShowPanel();
  EXPECT_TRUE(ShoppingPanel::Instance->IsActive());
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(early, 0);
  ShoppingPanel::HidePanel();
  EXPECT_FALSE(Find("Shop/Content").activeSelf());
  // Opened again so that it is destroyed while open: the instance pointer has to be cleared and
  // the count lowered without a call to HidePanel.
  ShoppingPanel::ShowPanel();
  world.Destroy(Find("Shop"));
  Frames(1);
  EXPECT_EQ(ShoppingPanel::Instance, nullptr);
  EXPECT_FALSE(GameUIPanelsManager::IsAnyPanelActive());
}

TEST_F(SingletonPanelTest, TheUpgradePanelPlaysItsClosingClipAndHidesAfterThreeQuartersOfASecond) {
  ASSERT_TRUE(LoadUpgradePanel());
  UpgradePanel::ShowPanel();
  Frames(30);
  ASSERT_TRUE(CallMethod(*UpgradePanel::Instance, "HideWithAnim"));  // as its close button does
  auto& clip = Get<AnimationPlayer>("Upgrade/Content");
  EXPECT_TRUE(clip.IsPlaying("UpgradePanelClosing"));
  // 0.75 s is 45 frames at 60 a second: after 44 the panel is still active, and the next frame
  // hides it.
  Frames(44);  // 0.733 s
  EXPECT_TRUE(UpgradePanel::Instance->IsActive());
  Frames(1);
  EXPECT_FALSE(UpgradePanel::Instance->IsActive());
  UpgradePanel::ShowPanel();  // opening again pops the content back up to its full size
  Frames(30);
  EXPECT_FLOAT_EQ(Find("Upgrade/Content").transform().LocalScale().x, 1);
}

// A second close while the first is under way does not put the first off: each starts its own.
TEST_F(SingletonPanelTest, EachCloseWithTheClipHidesThreeQuartersOfASecondAfterItself) {
  ASSERT_TRUE(LoadUpgradePanel());
  UpgradePanel::ShowPanel();
  Frames(30);
  UpgradePanel::HideWithAnim();
  Frames(30);  // 0.5 s
  UpgradePanel::HideWithAnim();
  // That is 45 frames after the first close but 15 after the second; had the second restarted the
  // wait, the panel would stay open until frame 75.
  Frames(15);  // 0.75 s after the first
  EXPECT_FALSE(UpgradePanel::Instance->IsActive());
}

}  // namespace
