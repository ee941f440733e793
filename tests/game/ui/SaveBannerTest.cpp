// The banner that tells the player the game cannot save, on a real save that fails to grow.
#include <gtest/gtest.h>

#include <functional>

#include "engine/prefs/PrefsStore.h"
#include "engine/ui/UIText.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/support/SaveObstacles.h"
#include "tests/support/TestGame.h"

using namespace engine;
using namespace testing_support;

namespace {

// A save on disk written inline, so a failure shows in the frame that tried.
struct SaveOnDisk {
  engine::test::TempFolder folder;
  std::unique_ptr<PrefsStore> save =
      PrefsStore::Open(folder.path(), PrefsStore::WriterMode::Inline).store;
};

struct SaveBannerTest : SaveOnDisk, GameTest {
  SaveBannerTest() : GameTest(GameSetup{.store = save.get()}) {}
};

TEST_F(SaveBannerTest, ShowsWhySavingFailsUntilItWorksAgain) {
  struct Case {
    const char* where;
    std::function<bool(SaveBannerTest&)> load;
    const char* banner;
  };
  const Case cases[] = {
      {"the loading screen", [](SaveBannerTest& t) { return t.Load("Loading"); },
       "LoadingScreen/SaveBanner"},
      {"the game's interface",
       [](SaveBannerTest& t) {
         return t.LoadObjects(std::string(kManagers) + R"(, {"template": "GameUI"})");
       },
       "GameUI/SaveBanner"},
  };
  ASSERT_TRUE(save);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ASSERT_TRUE(c.load(*this));
    Frames(2);
    GameObject& content = Find(std::string(c.banner) + "/Content");
    EXPECT_FALSE(content.activeSelf());
    {
      const std::unique_ptr<SaveObstacle> limit = LimitFileSize(1 << 20);
      store->SetString("big", std::string(2 << 20, 'b'));
      Frames(2);  // the save fails at the end of the first, the banner shows in the second
      EXPECT_TRUE(content.activeSelf());
      EXPECT_EQ(Get<UIText>(std::string(c.banner) + "/Content/Reason").text, "Disk I/O error");
    }
    Frames(2);
    EXPECT_FALSE(content.activeSelf());
    EXPECT_EQ(store->UnsavedCount(), 0u);
    store->DeleteKey("big");
  }
}

}  // namespace
