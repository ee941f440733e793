// The two collectors of the restaurant island (docs/LEVEL.md): their catch areas lie over the
// water where their kinds swim, one in a pond and one in the sea area; bought, each catches into
// its crate in the running level and gives the crate to the player who walks onto its deck,
// whose menu sells its upgrades to a finger on its buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UIText.h"
#include "game/catching/AutoFishCollector.h"
#include "game/core/MoneyRecource.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/StackPivot.h"
#include "game/player/PlayerData.h"
#include "tests/support/TestGame.h"

using namespace engine;

namespace {

struct CollectorSceneTest : testing_support::GameTest {
  bool Start() {
    store->SetInt("Level Resource", 5);
    store->SetInt("PondCollectorShopPrefsKey", 1);
    store->SetInt("SeaCollectorShopPrefsKey", 1);
    if (!Load("Level1")) return false;
    Frames(2);
    return true;
  }
  AutoFishCollector& Collector(const std::string& name) {
    return Get<AutoFishCollector>("Collectors/" + name + "/Unlocked");
  }
  // Where a finger lands on the widget at `path`, on its world board: the middle of its picture.
  vec2 ScreenPointOf(const std::string& path) {
    for (Canvas* canvas : Canvas::InDrawOrder()) canvas->Layout();
    Graphic& picture = Get<Graphic>(path);
    Canvas* board = Find(path).GetComponentInParent<Canvas>();
    return vec2(Camera::main()->WorldToScreenPoint(board->CanvasToWorld(picture.rect().center())));
  }
  // Whether the catch area of `collector` lies inside the fish area at `area`.
  bool Within(AutoFishCollector& collector, const char* area) {
    const Transform& outer = Find(area).transform();
    const Transform& inner = collector.catchArea->transform();
    const vec3 low = outer.Position() - outer.LocalScale() * 0.5f;
    const vec3 high = outer.Position() + outer.LocalScale() * 0.5f;
    const vec3 a = inner.Position() - inner.LocalScale() * 0.5f;
    const vec3 b = inner.Position() + inner.LocalScale() * 0.5f;
    return a.x >= low.x && b.x <= high.x && a.z >= low.z && b.z <= high.z;
  }
};

TEST_F(CollectorSceneTest, OneCatchesInThePondAndOneInTheSeaAreaAndBothFillTheBackpack) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Within(Collector("PondCollector"), "Ponds/Pond3/Area"));
  EXPECT_TRUE(Within(Collector("SeaCollector"), "Ponds/SeaArea"));

  Seconds(8);  // a catch of 6 s, and the fish onto the crate
  Inventory& backpack = Get<Inventory>("Player");
  Transform& player = PlayerData::instance->playerTransform->transform();
  int expected = 0;
  for (const char* name : {"PondCollector", "SeaCollector"}) {
    SCOPED_TRACE(name);
    AutoFishCollector& collector = Collector(name);
    ASSERT_EQ(collector.stackPivot->ItemCount(), 1);
    EXPECT_NE(collector.aliveFish.Get(), nullptr);
    expected += 1;
    const vec3 deck = collector.stackPivot->transform().Position() + vec3(0.8f, -0.2f, 0.4f);
    player.SetPosition(deck);
    Frames(3);
    EXPECT_EQ(collector.stackPivot->ItemCount(), 0);
    EXPECT_EQ(backpack.ItemsCount(), expected);
    player.SetPosition(vec3(0, 0, -3));
    Frames(3);
  }
  EXPECT_EQ(backpack.GetItemAmount("Snapper") + backpack.GetItemAmount("Tuna"), 2);
}

TEST_F(CollectorSceneTest, AFingerOnTheMenuBuysABiggerCrateAndTheMenuShowsTheNextOne) {
  ASSERT_TRUE(Start());
  Script("1 down 360 400\n3 up");  // the start panel holds the player until a tap
  Frames(20);
  MoneyRecource::Value = 1000;
  AutoFishCollector& collector = Collector("SeaCollector");
  PlayerData::instance->playerTransform->transform().SetPosition(
      collector.stackPivot->transform().Position() + vec3(0.8f, -0.2f, 0.4f));
  Seconds(0.5f);  // the menu pops up
  const std::string buy = "Collectors/SeaCollector/Unlocked/Menu/Panel/Capacity/Buy";
  const vec2 at = ScreenPointOf(buy);
  ASSERT_EQ(WidgetAt(at), &Get<Graphic>(buy)) << "the button takes the finger";
  Tap(at);
  EXPECT_EQ(MoneyRecource::Value, 500);
  EXPECT_EQ(collector.stackPivot->StackCount(), 6);
  EXPECT_EQ(Get<UIText>(buy + "/Cost").text, "750");
  EXPECT_EQ(Get<UIText>("Collectors/SeaCollector/Unlocked/Menu/Panel/Capacity/Value").text,
            "6     7");
}

}  // namespace
