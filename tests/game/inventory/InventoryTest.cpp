/*
 * Drives a single Inventory in a bare World and checks its counts, its capacity sum and the order
 * of its events. The fixture's handlers turn an event into a line that carries the item count and
 * capacity read at that moment, so a comparison shows both the order and whether the state had
 * already changed. Heard hands the lines over and empties the list, so calling it after the
 * preparing steps keeps them out of the next comparison.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/inventory/Inventory.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Notes every event of the inventory, with the counts a handler sees at that moment.
struct InventoryTest : ::testing::Test {
  InventoryTest() {
    inventory.startCapacity = 2;
    inventory.AddItemToInventoryEvent().Add(
        [this](const std::string& item) { Note("added " + item); });
    inventory.ItemValueChangedEvent().Add([this](const std::string& item, int amount) {
      Note("value " + item + " " + std::to_string(amount));
    });
    inventory.OnRemoveItemFromInventoyEvent().Add(
        [this](int amount) { Note("removed " + std::to_string(amount)); });
    inventory.CapacityChangedEvent().Add([this] { Note("capacity"); });
  }
  void Note(std::string event) {
    // With a start capacity of 2, adding 3 Salmon gives "added Salmon (3/2)".
    heard.push_back(event + " (" + std::to_string(inventory.ItemsCount()) + "/" +
                    std::to_string(inventory.CurrentCapacity()) + ")");
  }
  Lines Heard() { return std::exchange(heard, {}); }

  World world;
  // Declared after `world`, from which it is made: members are initialised in the order of their
  // declaration.
  Inventory& inventory = world.CreateObject("backpack").AddComponent<Inventory>();
  Lines heard;
};

TEST_F(InventoryTest, AddTellsTheAddThenTheNewCountWithoutTestingCapacity) {
  // The count is 3 in the first line already, so the entry is changed before either event is
  // raised. A caller that wants to respect the capacity has to ask HasSpace beforehand.
  inventory.Add("Salmon", 3);
  EXPECT_EQ(Heard(), (Lines{"added Salmon (3/2)", "value Salmon 3 (3/2)"}));
  EXPECT_EQ(inventory.GetItemAmount("Salmon"), 3);
  EXPECT_FALSE(inventory.HasSpace());
}

TEST_F(InventoryTest, RemoveTellsTheNewCountThenTheAmountAndRefusesWhatIsNotHeld) {
  inventory.Add("Tuna", 1);
  inventory.Add("Salmon", 1);
  Heard();
  // One Tuna is held and two are asked for: the request is refused as a whole, and the one stays.
  inventory.Remove("Tuna", 2);
  inventory.Remove("Cod", 1);
  EXPECT_EQ(Heard(), Lines{}) << "refused silently";
  EXPECT_EQ(inventory.ItemsCount(), 2);

  inventory.Remove("Tuna", 1);
  EXPECT_EQ(Heard(), (Lines{"value Tuna 0 (1/2)", "removed 1 (1/2)"}));
  // Starts at a value that no count has, to show that the amount is filled in even when the answer
  // is false.
  int amount = -1;
  EXPECT_FALSE(inventory.HasItem("Tuna", amount));
  EXPECT_EQ(amount, 0);
  EXPECT_FALSE(inventory.HasItem("Cod", amount));
  EXPECT_TRUE(inventory.HasItem("Salmon", amount));
  EXPECT_EQ(amount, 1);

  inventory.Add("Tuna", 2);
  const std::deque<Inventory::Entry> expected{{"Tuna", 2}, {"Salmon", 1}};
  EXPECT_EQ(inventory.InventoryItems(), expected) << "the emptied entry kept its first place";
}

TEST_F(InventoryTest, CapacityIsStartPlusExtraPlusTemporaryAndHasSpaceIsStrictlyBelowIt) {
  inventory.Add("Salmon", 4);
  Heard();
  struct Case {
    const char* change;
    std::function<void()> apply;
    // Whether the change raises the capacity event.
    bool told;
    int capacity;
    bool hasSpace;
  };
  // The cases build on one another, so their order matters. With 4 items, extra 2 gives 2 + 2 = 4
  // and no space, and 1 more gives 5 and space. Writing the TemporaryCapacity field directly
  // counts in the sum but raises no event. The limit at the int's end applies to the sum and not
  // to its parts: once extra is back at 0, the ride's 4 is still there and gives 2 + 4 = 6.
  const Case cases[] = {
      {"add extra 2", [&] { inventory.AddExtraCapacity(2); }, true, 4, false},
      {"add extra 1", [&] { inventory.AddExtraCapacity(1); }, true, 5, true},
      {"set extra 0", [&] { inventory.SetExtraCapacity(0); }, true, 2, false},
      {"temporary 4", [&] { inventory.SetTemporaryCapacity(4); }, true, 6, true},
      {"temporary 2, quietly", [&] { inventory.TemporaryCapacity = 2; }, false, 4, false},
      {"temporary 0", [&] { inventory.SetTemporaryCapacity(0); }, true, 2, false},
      // A sum past an int's end stays at its end rather than wrapping below none.
      {"extra to the int's end", [&] { inventory.SetExtraCapacity(2147483647); }, true, 2147483647,
       true},
      {"and a ride's 4 on it", [&] { inventory.SetTemporaryCapacity(4); }, true, 2147483647, true},
      {"extra 0 again", [&] { inventory.SetExtraCapacity(0); }, true, 6, true},
      {"temporary 0 again", [&] { inventory.SetTemporaryCapacity(0); }, true, 2, false},
  };
  for (const Case& c : cases) {
    c.apply();
    EXPECT_EQ(Heard().size(), c.told ? 1u : 0u) << c.change;
    EXPECT_EQ(inventory.CurrentCapacity(), c.capacity) << c.change;
    EXPECT_EQ(inventory.HasSpace(), c.hasSpace) << c.change;
  }
  EXPECT_EQ(inventory.GetItemAmount("Salmon"), 4) << "lowering the capacity keeps every item";
  EXPECT_EQ(inventory.ExtraCapacity(), 0);
}

}  // namespace
