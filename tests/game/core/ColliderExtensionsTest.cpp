/*
 * Tests the lookup from a collider to the inventory on its object. The first answer is remembered,
 * even when it is null, but must not be given out once the collider or the inventory is destroyed.
 */
#include <gtest/gtest.h>

#include "game/core/ColliderExtensions.h"
#include "game/inventory/Inventory.h"
#include "tests/support/PhysicsScene.h"

using namespace engine;

namespace {

struct ColliderExtensionsTest : ::testing::Test {
  SphereCollider& Collider(const char* name) { return scene.Sphere(name, {0, 0, 0}, 0.5f); }
  testing_support::PhysicsScene scene;
};

TEST_F(ColliderExtensionsTest, GivesTheObjectsInventoryAndKeepsTheFirstAnswer) {
  auto& player = Collider("player");
  auto& backpack = player.gameObject().AddComponent<Inventory>();
  auto& rock = Collider("rock");

  EXPECT_EQ(ColliderExtensions::GetInventory(player), &backpack);
  EXPECT_EQ(ColliderExtensions::GetInventory(rock), nullptr);
  rock.gameObject().AddComponent<Inventory>();
  EXPECT_EQ(ColliderExtensions::GetInventory(rock), nullptr) << "looked up once only";
  EXPECT_EQ(ColliderExtensions::GetInventory(player), &backpack);
}

TEST_F(ColliderExtensionsTest, NeverHandsOutTheInventoryOfADestroyedColliderOrAfterItsEnd) {
  auto& first = Collider("first");
  auto& firstBackpack = first.gameObject().AddComponent<Inventory>();
  auto& keeper = Collider("keeper");
  auto& kept = keeper.gameObject().AddComponent<Inventory>();
  ASSERT_EQ(ColliderExtensions::GetInventory(first), &firstBackpack);
  ASSERT_EQ(ColliderExtensions::GetInventory(keeper), &kept);
  // Two ways for an answer to go stale: here the collider goes together with its inventory, below
  // the collider stays and loses only the inventory. The frame then carries out both.
  Destroy(first.gameObject());
  Destroy(kept);
  scene.world.Frame(1.f / 60);

  // Made where the destroyed one was: the same slot, likely the same address.
  auto& next = Collider("next");
  // This object never had an inventory, so anything but null would be the old collider's answer.
  EXPECT_EQ(ColliderExtensions::GetInventory(next), nullptr);
  EXPECT_EQ(ColliderExtensions::GetInventory(keeper), nullptr) << "its inventory is gone";
}

}  // namespace
