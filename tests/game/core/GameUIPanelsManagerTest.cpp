/*
 * Tests the count of open panels, which raises one event when the first panel opens and another
 * when the last one closes. Pop-ups are left out of it. The count and the events are static and
 * outlive each test, so a test has to close its panels and the fixture has to remove its handlers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/core/GameUIPanelsManager.h"

namespace {

// A panel as the count sees it: it reports every change of its open state.
struct Panel {
  bool popup = false;
  bool open = false;
  bool IsPopup() const { return popup; }
  bool IsActive() const { return open; }
  void Set(bool nowOpen) {
    // The state changes before the report, so that the manager finds the new value when it asks.
    open = nowOpen;
    GameUIPanelsManager::PanelUpdate(*this);
  }
};

// Notes the two events, with whether a panel counted as open inside the handler.
struct PanelsManagerTest : ::testing::Test {
  PanelsManagerTest() {
    show = GameUIPanelsManager::OnAnyPanelShow.Add([this] { Note("show"); });
    hide = GameUIPanelsManager::OnAllPanelsHide.Add([this] { Note("hide"); });
  }
  ~PanelsManagerTest() override {
    GameUIPanelsManager::OnAnyPanelShow.Remove(show);
    GameUIPanelsManager::OnAllPanelsHide.Remove(hide);
  }
  void Note(const char* event) {
    heard.push_back(std::string(event) + (GameUIPanelsManager::IsAnyPanelActive() ? "+" : "-"));
    // The exchange empties onShow before calling it, so a show raised from inside cannot run it
    // again.
    if (onShow && event == std::string("show")) std::exchange(onShow, nullptr)();
  }
  std::vector<std::string> heard;
  std::function<void()> onShow;  // runs once inside the next show handler
  engine::EventHandlerId show, hide;
};

TEST_F(PanelsManagerTest, TheFirstOpenAndTheLastCloseAreToldOncePopupsDoNotCount) {
  Panel settings, shop, hint{.popup = true};
  settings.Set(true);
  shop.Set(true);
  hint.Set(true);
  // The shop is still open, so nothing is told yet.
  settings.Set(false);
  EXPECT_TRUE(GameUIPanelsManager::IsAnyPanelActive());
  EXPECT_EQ(heard, (std::vector<std::string>{"show+"}));
  shop.Set(false);
  EXPECT_FALSE(GameUIPanelsManager::IsAnyPanelActive()) << "the pop-up is still open";
  EXPECT_EQ(heard, (std::vector<std::string>{"show+", "hide-"}));
  hint.Set(false);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(PanelsManagerTest, APanelClosedByAShowHandlerLeavesTheCountRight) {
  Panel levelUp, shop;
  // The panel closes while its own opening is still being told, so the count must already include
  // it; it then returns to zero and the shop's opening counts as a first one again.
  onShow = [&] { levelUp.Set(false); };
  levelUp.Set(true);
  EXPECT_FALSE(GameUIPanelsManager::IsAnyPanelActive());
  shop.Set(true);
  EXPECT_TRUE(GameUIPanelsManager::IsAnyPanelActive());
  shop.Set(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"show+", "hide-", "show+", "hide-"}));
}

}  // namespace
