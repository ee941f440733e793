// The kitchen in the restaurant level: a scripted finger walks a player carrying sardines to the
// first station's delivery zone; the chef takes them, cooks, and dishes ride the rail's plates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/inventory/Foods.h"
#include "game/kitchen/Chef.h"
#include "game/kitchen/RailManager.h"
#include "tests/game/player/PlayerWorld.h"

using namespace engine;
using player_test::PlayerWorld;

namespace {

struct KitchenSceneTest : ::testing::Test {
  RailManager& Rail() { return game.Get<RailManager>("Restaurant/Rail"); }

  // A saved game whose backpack holds five sardines.
  std::unique_ptr<PrefsStore> saved = [] {
    auto store = PrefsStore::InMemory();
    store->SetString("PlayerBackpack", R"({"Sardine":5})");
    return store;
  }();
  PlayerWorld game{"Level1", saved.get()};
};

TEST_F(KitchenSceneTest, APlayerWithSardinesWalksToTheFirstStationAndDishesRideTheRail) {
  ASSERT_TRUE(game.loaded);
  Chef& chef = game.Get<Chef>("Restaurant/Kitchen/Station1/Unlocked/Chef");
  game.Frames(10);
  game.Script("1 down 360 400\n3 up");  // the start panel
  game.Frames(20);
  EXPECT_TRUE(chef.isSleep) << "no fish yet";

  game.HoldDrag(0, -1);
  game.Frames(2);
  ASSERT_TRUE(game.WalkTo(0, -8)) << "through the kitchen's back door";
  ASSERT_TRUE(game.WalkTo(-7.5f, -8));
  ASSERT_TRUE(game.WalkTo(-7.5f, -10.2f)) << "onto the first station's delivery zone";
  game.Lift();
  ASSERT_TRUE(game.PlayUntil([&] { return chef.FoodCount() == 5; }, 120))
      << "the chef took the five sardines, a quarter second apart";

  ASSERT_TRUE(game.PlayUntil([&] { return !Rail().filledPlates().empty(); }, 60 * 20))
      << "a dish is served";
  Plate& plate = *Rail().filledPlates().front();
  EXPECT_TRUE(plate.graphic->activeInHierarchy());
  game.Frames(30);  // the dish has landed
  ASSERT_TRUE(plate.stackPivot->HasAnyItem());
  const StackData& dish = *plate.stackPivot->stackedItems().front();
  EXPECT_EQ(dish.GetComponent<Foods>()->foodName, "Grilled Sardines");
  EXPECT_LT(glm::distance(dish.graphicChild->transform().Position(),
                          plate.stackPivot->transform().Position()),
            0.01f)
      << "on its plate";
  const vec3 was = plate.transform().Position();
  game.Frames(60);
  const vec3 now = plate.transform().Position();
  EXPECT_NEAR(glm::distance(was, now), 1.5f, 0.1f) << "a second along the rail at 1.5 m/s";
  EXPECT_NEAR(now.y, 0.85f, 1e-3f);

  EXPECT_EQ(saved->GetInt("ChefStationSardine") + saved->GetInt("Level1Rail"), 5);
  EXPECT_EQ(saved->GetString("PlayerBackpack"), R"({"Sardine":0})");
}

}  // namespace
