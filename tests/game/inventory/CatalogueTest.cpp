// The catalogue of fish and dishes, a dish's puff and the level-up panel's dish model, on
// content of the test's own; and the shipped catalogue as the kitchen uses it.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "game/catching/Fish.h"
#include "game/inventory/FoodLoader.h"
#include "game/inventory/Foods.h"
#include "game/inventory/InventoryFishesAndFoodProvider.h"
#include "game/inventory/StackData.h"
#include "tests/support/TestGame.h"

using namespace engine;
using testing_support::Content;

namespace {

// The constructor writes the templates and data files first, then finds the catalogue and loads
// the manager, because both look up that content by name. A file written after the lookups would
// come too late for them.
struct CatalogueTest : testing_support::GameTest {
  CatalogueTest() : GameTest({.content = Content::Own}) {
    WriteFish("Salmon1", "Salmon", 1);
    WriteFish("Salmon2", "Salmon", 2);
    WriteFish("Tuna", "Tuna", 3);
    files.Write("templates/Sushi.json", R"({"name": "Sushi", "components": [
      {"type": "Foods", "fields": {"foodName": "Sushi", "foodPrise": 12, "foodIcon": "Icon_Sushi",
        "foodGraphics": "Sushi/Graphic", "cloudExplotion": "Sushi/Puff"}}],
      "children": [{"name": "Graphic"}, {"name": "Puff", "components": [{"type": "ParticleSystem"}]}]})");
    // The caught fish are listed in the reverse order of the live ones. Looking up "Salmon"
    // therefore gives Salmon1 from one list and Salmon2 from the other, so a mix-up of the lists
    // shows.
    files.Write("data/Catalogue.json", R"({"type": "InventoryFishesAndFoodProvider", "fields": {
      "fishes": ["Salmon1", "Salmon2", "Tuna"], "catchedFishes": ["Tuna", "Salmon2", "Salmon1"],
      "foods": ["Sushi"]}})");
    files.Write("data/CurrentLevel.json",
                R"({"type": "CurrentLevel", "fields": {"defaultValue": 1}})");
    catalogue = Assets::Find<InventoryFishesAndFoodProvider>("Catalogue");
    LoadObjects(R"({"name": "Managers", "components": [{"type": "GameResourceManager",
      "fields": {"levelResource": "CurrentLevel"}}]})");
  }
  // The template is named after the file while `fishName` carries the kind. Two templates can thus
  // share a kind and still be told apart by their own names.
  void WriteFish(const std::string& file, const std::string& name, int level) {
    files.Write("templates/" + file + ".json", R"({"name": ")" + file +
                                                   R"(", "components": [{"type": "Fish", "fields": {
      "fishName": ")" + name + R"(", "fishIcon": "Icon_)" +
                                                   name + R"(", "RequiredLevel": )" +
                                                   std::to_string(level) + "}}]}");
  }
  // Turns a failed lookup into the text "none", so a null result can be compared and printed like
  // the others.
  static std::string Name(const Template* t) { return t ? t->name : "none"; }

  InventoryFishesAndFoodProvider* catalogue = nullptr;
};

// Names are searched from the front of the list and the first match wins. A level is a place
// counted from 1: level 2 is index 1, Salmon2, and level 3 is index 2, Tuna. With three fish,
// levels 0 and 4 fall outside and give null.
TEST_F(CatalogueTest, ANameGivesItsFirstEntryALevelItsPlaceInTheList) {
  ASSERT_NE(catalogue, nullptr);
  EXPECT_EQ(Name(catalogue->GetLiveFish("Salmon")), "Salmon1") << "the earlier of two";
  EXPECT_EQ(Name(catalogue->GetCatchedFish("Salmon")), "Salmon2");
  EXPECT_EQ(Name(catalogue->GetLiveFish("salmon")), "none") << "names match exactly";
  EXPECT_EQ(Name(catalogue->GetFood("Sushi")), "Sushi");
  EXPECT_EQ(Name(catalogue->GetFood("Tuna")), "none") << "a fish is no dish";
  EXPECT_EQ(Name(catalogue->GetFishByLevel(2)), "Salmon2") << "by place, not by RequiredLevel";
  EXPECT_EQ(Name(catalogue->GetFishByLevel(3)), "Tuna");
  EXPECT_EQ(Name(catalogue->GetFishByLevel(0)), "none");
  EXPECT_EQ(Name(catalogue->GetFishByLevel(4)), "none");
  EXPECT_EQ(catalogue->Describe(*catalogue->GetFood("Sushi")).icon, "Icon_Sushi");
}

TEST_F(CatalogueTest, AnEatenDishHidesAtOncePuffsAndGoesASecondLater) {
  GameObject& dish = Instantiate(*catalogue->GetFood("Sushi"), vec3(0), quat(1, 0, 0, 0));
  Foods& food = *dish.GetComponent<Foods>();
  EXPECT_EQ(food.GetFoodPrise(), 12);
  Ref<GameObject> alive = &dish;
  food.DestoryWithParticle(1);
  // Only the graphic is hidden. The puff is another child of the same dish, so the dish itself
  // must stay active for it to play.
  EXPECT_FALSE(food.foodGraphics->activeSelf());
  EXPECT_TRUE(food.cloudExplotion->isPlaying());
  // 0.98 s and then 0.05 s more bracket the delay of 1 s. After that `dish` and `food` refer to a
  // destroyed object; only the Ref may still be asked.
  Seconds(0.98f);
  EXPECT_TRUE(alive);
  Seconds(0.05f);
  EXPECT_FALSE(alive);
}

TEST_F(CatalogueTest, TheLevelUpPanelShowsTheDishOfTheLevelOncePerLoad) {
  GameObject& panel = world.CreateObject("Panel");
  FoodLoader& loader = panel.AddComponent<FoodLoader>();
  loader.foods = {catalogue->GetFood("Sushi")};
  loader.foodParnet = &world.CreateObject("Spot", &panel.transform());
  // Loading does not clear what is there already: two calls leave two dishes, and Removefoods has
  // to take both away.
  loader.LoadFood();
  loader.LoadFood();
  ASSERT_EQ(loader.spawnedFoods().size(), 2u);
  EXPECT_EQ(loader.spawnedFoods()[0]->transform().Parent(), &loader.foodParnet->transform());
  // Kept as a Ref so that the end of the test can tell a destroyed dish from one merely dropped
  // from the list.
  Ref<GameObject> first = loader.spawnedFoods()[0];
  loader.Removefoods();

  // The panel pops up from nothing: the dish is placed at its spot while the spot has no size.
  loader.foodParnet->transform().SetPosition(vec3(2, 3, 0));
  // At scale zero everything under the panel collapses to its origin, and a world position can't
  // be turned back into a local one. The dish has to be placed relative to its spot; only then
  // does it stand at (2, 3, 0) once the panel has its size again.
  panel.transform().SetLocalScale(vec3(0));
  loader.LoadFood();
  panel.transform().SetLocalScale(vec3(1));
  EXPECT_EQ(loader.spawnedFoods().back()->transform().Position(), vec3(2, 3, 0));
  loader.Removefoods();
  Frames(1);
  EXPECT_TRUE(loader.spawnedFoods().empty());
  EXPECT_FALSE(first);
}

// Runs on the shipped content, where fish and dishes are paired by index. The sizes are asserted
// equal first because the loop uses one index for both lists.
TEST(ShippedCatalogueTest, EveryKindHasItsLiveAndCaughtFishAndADishOfRisingPrice) {
  testing_support::TestGame game;
  auto* catalogue = Assets::Find<InventoryFishesAndFoodProvider>("FishesAndFoods");
  ASSERT_NE(catalogue, nullptr);
  ASSERT_EQ(catalogue->fishes.size(), catalogue->foods.size());
  int lastPrice = 0;
  for (size_t i = 0; i < catalogue->fishes.size(); ++i) {
    const std::string kind = catalogue->Describe(*catalogue->fishes[i]).name;
    SCOPED_TRACE(kind);
    const Template* caught = catalogue->GetCatchedFish(kind);
    ASSERT_NE(caught, nullptr);
    // The checks are made on a spawned copy, because the reference to its StackData has to point
    // at the copy's own component.
    GameObject& fish = Instantiate(*caught, vec3(0), quat(1, 0, 0, 0));
    ASSERT_NE(fish.GetComponent<Fish>(), nullptr);
    EXPECT_EQ(fish.GetComponent<Fish>()->stackData, fish.GetComponent<StackData>())
        << "a caught fish is its own stack item";
    GameObject& dish = Instantiate(*catalogue->foods[i], vec3(0), quat(1, 0, 0, 0));
    const Foods* food = dish.GetComponent<Foods>();
    ASSERT_NE(food, nullptr);
    EXPECT_NE(dish.GetComponent<StackData>(), nullptr);
    EXPECT_FALSE(food->chopsSticks->activeSelf()) << "shown only while a customer eats";
    // Each price must be strictly above the one before. Starting from 0 also requires the first
    // dish to cost something.
    EXPECT_GT(food->GetFoodPrise(), lastPrice);
    lastPrice = food->GetFoodPrise();
  }
}

}  // namespace
