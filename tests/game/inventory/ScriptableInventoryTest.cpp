/*
 * Checks the asset that stands between an inventory and its users. A connector puts its object's
 * inventory into the asset, and queries and event subscriptions made on the asset then go to that
 * inventory. The tests cover a connected asset, one with nothing connected, a second connector
 * taking over, and the connected object being destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/inventory/ScriptableInventory.h"
#include "game/inventory/ScriptableInventoryConnector.h"

using namespace engine;

namespace {

struct ScriptableInventoryTest : ::testing::Test {
  // An object with an Inventory and a connector to `asset`, created in one go as a scene would.
  Inventory& Connected(const char* name) {
    // The batch ends on return, after the asset has been assigned, so the connector has its target
    // when the creation steps run.
    World::ConstructionBatch batch(world);
    GameObject& object = world.CreateObject(name);
    Inventory& inventory = object.AddComponent<Inventory>();
    object.AddComponent<ScriptableInventoryConnector>().scriptableInventory = &asset;
    return inventory;
  }

  std::vector<std::string> log;
  // Declared after `log`, so it stops capturing before the list it writes to is destroyed.
  LogSink::Scoped capture{[this](std::string_view line) { log.emplace_back(line); }};
  World world;
  ScriptableInventory asset;
};

TEST_F(ScriptableInventoryTest, HandlersAddedThroughTheAssetSitOnTheConnectedInventory) {
  Inventory& backpack = Connected("player");
  EXPECT_EQ(asset.ConnectedInventory, &backpack);
  std::vector<std::string> heard;
  asset.AddItemToInventoryEvent().Add([&](const std::string& item) { heard.push_back(item); });
  asset.ItemValueChangedEvent().Add(
      [&](const std::string& item, int amount) { heard.push_back(item + std::to_string(amount)); });
  asset.OnRemoveItemFromInventoyEvent().Add(
      [&](int amount) { heard.push_back(std::to_string(amount)); });
  asset.CapacityChangedEvent().Add([&] { heard.push_back("capacity"); });

  backpack.Add("Tuna", 2);
  backpack.Remove("Tuna", 1);
  backpack.AddExtraCapacity(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"Tuna", "Tuna2", "Tuna1", "1", "capacity"}));
  int amount = 0;
  EXPECT_TRUE(asset.HasItem("Tuna", amount));
  EXPECT_EQ(amount, 1);
  EXPECT_EQ(asset.GetItemAmount("Tuna"), 1);
  // The handler was added through the asset, yet the inventory itself counts it: the asset hands
  // out the inventory's own event.
  EXPECT_EQ(backpack.ItemValueChangedEvent().HandlerCount(), 1u);
}

TEST_F(ScriptableInventoryTest, WithoutALiveInventoryItHoldsNothingAndWarnsOnceAboutHandlers) {
  int amount = -1;
  EXPECT_FALSE(asset.HasItem("Tuna", amount));
  EXPECT_EQ(amount, 0);
  int calls = 0;
  // Two handlers on two different events still give a single warning.
  asset.ItemValueChangedEvent().Add([&](const std::string&, int) { ++calls; });
  asset.CapacityChangedEvent().Add([&] { ++calls; });
  EXPECT_EQ(log.size(), 1u);

  Inventory& first = Connected("first");
  first.Add("Tuna", 1);
  EXPECT_EQ(calls, 0) << "handlers added before the connection never run";
  Inventory& second = Connected("second");
  second.Add("Cod", 3);
  EXPECT_EQ(asset.ConnectedInventory, &second) << "the later connector took over";
  // The first inventory still holds its Tuna, but the asset now answers for the second one alone.
  EXPECT_EQ(asset.GetItemAmount("Tuna"), 0);
  EXPECT_EQ(asset.GetItemAmount("Cod"), 3);

  Destroy(second.gameObject());
  world.Frame(1.f / 60);
  EXPECT_FALSE(asset.HasItem("Cod", amount));
  EXPECT_EQ(amount, 0);
}

}  // namespace
