/*
 * Loads a level whose one object holds an Inventory and its storing manager, and checks what
 * passes between the two and the preferences store. A test fills the store, loads the level so
 * that the restore runs, changes the backpack and reads the stored text and integer back. The
 * store outlives a level, and the manager writes to it when the level ends, so the old level has
 * to be unloaded before keys are set for the next load. The last test plays the level in a forked
 * process on a store on disk and kills that process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <variant>

#include "engine/data/TypeRegistry.h"
#include "game/inventory/Inventory.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestGame.h"

using namespace engine;
using Lines = std::vector<std::string>;
using testing_support::Take;

namespace {

// Notes, from its creation step on, the events of the Inventory on its object: it comes before
// the storing manager, so it hears the restore.
struct InventoryListener : Component {
 protected:
  void Awake() override {
    auto& inventory = *GetComponent<Inventory>();
    // Captures nothing, and the handlers hold copies of it, because they run long after this step
    // has returned.
    auto note = [](std::string line) { testing_support::journal.push_back(std::move(line)); };
    inventory.AddItemToInventoryEvent().Add([=](const std::string& item) { note("added " + item); },
                                            this);
    inventory.ItemValueChangedEvent().Add(
        [=](const std::string& item, int amount) {
          note("value " + item + " " + std::to_string(amount));
        },
        this);
    inventory.CapacityChangedEvent().Add([=] { note("capacity"); }, this);
  }
};

// Both keys are spelled out again in the level text below; the two places must agree, or the tests
// would look at keys that the manager does not use.
constexpr const char* kItems = "BackpackItems";
constexpr const char* kCapacity = "BackpackCapacity";

// A level with the player's backpack (start capacity 10) and its storing manager, on a store
// that the test sets up before loading.
struct InventoryStoringManagerTest : testing_support::GameTest {
  InventoryStoringManagerTest() : GameTest({.content = testing_support::Content::Own}) {
    // The level names the type by this text, so it has to be registered before the first load.
    TypeRegistry::RegisterComponent<InventoryListener>("InventoryListener");
    level = files.Write("scenes/Level.json", R"({"objects": [{"name": "Player", "components": [
      {"type": "Inventory", "fields": {"startCapacity": 10}},
      {"type": "InventoryListener"},
      {"type": "InventoryStoringManager",
       "fields": {"inventoryPrefsKey": "BackpackItems", "capacityPrefsKey": "BackpackCapacity"}}
    ]}]})");
  }
  // Done here because the base part of the fixture, which holds the store and the world, is still
  // alive: the storing manager writes to the store on the way out.
  ~InventoryStoringManagerTest() override { Unload(); }

  // Loads (or reloads) the level and gives its backpack.
  Inventory& Load() {
    // An EXPECT, as gtest's ASSERT macros can be used only in functions that return void.
    EXPECT_TRUE(scenes.LoadScene(level.string())) << scenes.lastError();
    return *world.FindObjectOfType<Inventory>();
  }
  // Ends the level (its storing manager writes on the way out), so that the test can set up the
  // store for the next load.
  void Unload() {
    while (world.HasActiveScene()) world.UnloadScene(world.ActiveScene());
  }
  // The fallback tells a missing key from a text that was stored.
  std::string Stored() const { return std::string(store->GetString(kItems, "<none>")); }

  std::filesystem::path level;
};

TEST_F(InventoryStoringManagerTest, RestoresTheCapacityThenEveryEntryInStoredOrderZerosIncluded) {
  struct Case {
    const char* stored;  // null: no key
    // 0 leaves the key unset; the capacity event is expected even then.
    int capacity;
    Lines heard;
    int itemsCount;
  };
  const Case cases[] = {
      {nullptr, 0, {"capacity"}, 0},
      {R"({"Tuna":0,"Salmon":2})",
       5,
       {"capacity", "added Tuna", "value Tuna 0", "added Salmon", "value Salmon 2"},
       2},
      // Above the capacity, as catches landing together or a ride's end leave it.
      {R"({"Salmon":12})", 0, {"capacity", "added Salmon", "value Salmon 12"}, 12},
  };
  for (const Case& c : cases) {
    Unload();
    store->DeleteAll();
    if (c.stored) store->SetString(kItems, c.stored);
    if (c.capacity) store->SetInt(kCapacity, c.capacity);
    // Drops what the earlier case left in the journal, so that just this restore is compared.
    Take();
    Inventory& backpack = Load();
    EXPECT_EQ(Take(), c.heard) << Stored();
    EXPECT_EQ(backpack.ItemsCount(), c.itemsCount);
    // The stored number is the extra part: 5 on top of the level's 10 gives 15.
    EXPECT_EQ(backpack.CurrentCapacity(), 10 + c.capacity);
    // A restore raises the same events as a change, yet the store must still hold the very same
    // text, or still lack the key.
    EXPECT_EQ(Stored(), c.stored ? c.stored : "<none>") << "loading writes nothing back";
  }
}

TEST_F(InventoryStoringManagerTest, WritesTheCompactFormAtEveryChangeAndOnceMoreOnDestruction) {
  Inventory& backpack = Load();
  backpack.Add("Salmon", 1);
  EXPECT_EQ(Stored(), R"({"Salmon":1})") << "written at once, not at the end";
  // A quote and a tab need escaping in the stored text; the letter outside ASCII in the next name
  // is written as it is.
  backpack.Add("Sea \"bass\"\t", 2);
  backpack.Add("Ål", 1);
  backpack.Remove("Salmon", 1);
  // Salmon went from 1 to 0 and keeps its first place with a zero, so the text follows the order
  // in which the names were first added.
  EXPECT_EQ(Stored(), R"({"Salmon":0,"Sea \"bass\"\t":2,"Ål":1})");

  backpack.AddExtraCapacity(3);
  EXPECT_EQ(store->GetInt(kCapacity), 3);
  backpack.SetTemporaryCapacity(4);
  EXPECT_EQ(store->GetInt(kCapacity), 3) << "the temporary capacity is never stored";

  // Emptied first, so that what is read below can only come from the write on destruction and not
  // from the earlier saves.
  store->DeleteAll();
  Destroy(backpack.gameObject());
  world.Frame(1.f / 60);
  EXPECT_EQ(Stored(), R"({"Salmon":0,"Sea \"bass\"\t":2,"Ål":1})");
  // The fallback -1 differs from 3 and from an unset extra capacity of 0, so a missing key shows.
  EXPECT_EQ(store->GetInt(kCapacity, -1), 3);
}

// Two Salmon and one Tuna are stored and one Tuna is added, so a reload gives 2 + 2 = 4 items. The
// second round shows that saving on the way out and restoring do not add up, as a doubled count
// would grow from load to load.
TEST_F(InventoryStoringManagerTest, AReloadRestoresEachItemExactlyOnce) {
  store->SetString(kItems, R"({"Salmon":2,"Tuna":1})");
  store->SetInt(kCapacity, 4);
  Load().Add("Tuna", 1);
  for (int reload = 0; reload < 2; ++reload) {
    Inventory& backpack = Load();
    EXPECT_EQ(backpack.GetItemAmount("Salmon"), 2);
    EXPECT_EQ(backpack.GetItemAmount("Tuna"), 2);
    EXPECT_EQ(backpack.ItemsCount(), 4);
    EXPECT_EQ(backpack.ExtraCapacity(), 4);
  }
}

TEST_F(InventoryStoringManagerTest,
       UnreadableItemsAreReportedRestoreNothingAndAreKeptAsideFromTheNextSave) {
  // Among these are an object cut short, a list, a count given as text, a fraction, and
  // 4294967296, which is 2 to the power of 32 and would turn into 0 if it were cut to 32 bits.
  const char* unreadable[] = {
      R"({"Salmon":2)",           "[1,2]", R"({"Salmon":"2"})", R"({"Salmon":1.5})",
      R"({"Salmon":4294967296})", "",
  };
  for (const char* text : unreadable) {
    Unload();
    store->SetString(kItems, text);
    store->SetInt(kCapacity, 2);
    // Discards the lines logged so far, so that the count below is that of this load.
    files.TakeLog();
    Inventory& backpack = Load();
    const Lines log = files.TakeLog();
    // Has to stop the test on failure, since the next line reads log[0].
    ASSERT_EQ(log.size(), 1u) << text;
    EXPECT_NE(log[0].find("\"BackpackItems\" cannot be read"), std::string::npos) << log[0];
    EXPECT_EQ(backpack.ItemsCount(), 0) << text;
    EXPECT_EQ(backpack.InventoryItems().size(), 0u) << text;
    EXPECT_EQ(backpack.ExtraCapacity(), 2) << "the capacity is restored all the same";
    EXPECT_EQ(Stored(), text) << "untouched until the next save";
    backpack.Add("Cod", 1);
    EXPECT_EQ(Stored(), R"({"Cod":1})") << "replaced by the next save";
    EXPECT_EQ(store->GetString(std::string(kItems) + ".unreadable", "none"), text)
        << "what the damaged save held is kept";
  }
}

TEST_F(InventoryStoringManagerTest,
       ImpossibleNumbersAndOtherKindsRestoreNothingAndAreKeptAsTheyAre) {
  using Value = std::variant<std::monostate, int, std::string>;  // none, an int or a text
  struct Case {
    // What the two keys hold before loading; either may be of the wrong kind.
    Value items, capacity;
    int itemsCount, extraCapacity;
    // Whether the value is refused, which means one log line and a copy under its key with
    // ".unreadable" added.
    bool itemsAside, capacityAside;
  };
  std::string manyKinds = "{";  // 20,000 names
  for (int i = 0; i < 20000; ++i) manyKinds += "\"Fish" + std::to_string(i) + "\":0,";
  // Puts the closing brace in place of the last comma. The text is then well formed and its counts
  // are all 0, which leaves the number of names as the reason to refuse it.
  manyKinds.back() = '}';
  // Items and capacity are judged apart: a refused text still lets the capacity of 2 through, and
  // the other way round. The limit for both is a million inclusive: 999999 + 1 is restored and
  // 999999 + 2 is not, a capacity of 1000000 is restored and 1000001 is not.
  const Case cases[] = {
      {R"({"Sardine":-50})", -5, 0, 0, true, true},
      {R"({"Sardine":2147483647,"Tuna":1})", 2, 0, 2, true, false},  // wraps in an int
      {R"({"Sardine":999999,"Tuna":2})", 2, 0, 2, true, false},      // past a million
      {R"({"Sardine":999999,"Tuna":1})", 2, 1000000, 2, false, false},
      {manyKinds, 2, 0, 2, true, false},
      {R"({"Tuna":1})", 2147483647, 1, 0, false, true},  // the ride's 4 would overflow it
      {R"({"Tuna":1})", 1000001, 1, 0, false, true},
      {R"({"Tuna":1})", 1000000, 1, 1000000, false, false},
      {7, 2, 0, 2, true, false},
      {R"({"Tuna":1})", std::string("3"), 1, 0, false, true},
  };
  // Stores by the kind that the variant holds, so a case can put an int under the items key or a
  // text under the capacity key, as the last two do.
  auto put = [&](const char* key, const Value& value) {
    if (const int* n = std::get_if<int>(&value)) store->SetInt(key, *n);
    if (const auto* text = std::get_if<std::string>(&value)) store->SetString(key, *text);
  };
  // Whether `key` holds exactly `value`, of its kind.
  auto holds = [&](const std::string& key, const Value& value) {
    // The fallback is the complement of the expected number, for 7 it is -8, and so never equals
    // it: a missing key cannot pass for the value.
    if (const int* n = std::get_if<int>(&value))
      return store->GetInt(key, ~*n) == *n;
    if (const auto* text = std::get_if<std::string>(&value))
      return store->GetString(key, "\x01") == *text;
    // An empty Value stands for no copy at all, so the key itself must be absent.
    return !store->HasKey(key);
  };
  for (const Case& c : cases) {
    Unload();
    store->DeleteAll();
    put(kItems, c.items);
    put(kCapacity, c.capacity);
    files.TakeLog();
    Inventory& backpack = Load();
    // Cut to 60 characters, as the text with 20,000 names would flood the message.
    SCOPED_TRACE(Stored().substr(0, 60));
    // The two flags add up to the expected number of lines: 2 for the first case, 0 where both
    // values are accepted.
    EXPECT_EQ(files.TakeLog().size(), size_t(c.itemsAside) + c.capacityAside) << Stored();
    EXPECT_EQ(backpack.ItemsCount(), c.itemsCount) << Stored();
    EXPECT_EQ(backpack.ExtraCapacity(), c.extraCapacity) << Stored();
    EXPECT_TRUE(holds(std::string(kItems) + ".unreadable", c.itemsAside ? c.items : Value{}))
        << Stored();
    EXPECT_TRUE(
        holds(std::string(kCapacity) + ".unreadable", c.capacityAside ? c.capacity : Value{}))
        << Stored();
    backpack.Add("Cod", 1);  // the next save replaces both; the copies stay
    EXPECT_TRUE(holds(std::string(kItems) + ".unreadable", c.itemsAside ? c.items : Value{}));
  }
}

TEST_F(InventoryStoringManagerTest, ReportsWhatIsWrongInOneLine) {
  store->SetString(kItems, R"({"Salmon":"2"})");
  Load();
  // The line is compared as a whole, from the object's name to the key of the copy, so a change of
  // its wording has to be made here too.
  EXPECT_EQ(files.TakeLog(),
            (Lines{"Player: the items stored under \"BackpackItems\" cannot be read (\"Salmon\" is "
                   "not a whole number of items); none is restored, and the text is kept under "
                   "\"BackpackItems.unreadable\""}));
}

TEST_F(InventoryStoringManagerTest, ACatchSurvivesTheAppBeingKilledAndIsRestoredOnce) {
  test::TempFolder folder;
  // The child sends one byte through this pipe once its catch is saved; the parent waits for it
  // before it kills the child.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = test::Fork([&] {
    PrefsStore::OpenResult disk = PrefsStore::Open(folder.path());
    if (!disk.store) return 2;
    // From here on the child's world uses the store on disk in place of the fixture's.
    world.Lend(*disk.store);
    Inventory& backpack = Load();
    // The first of two frames: the wait for a count of 2 below then covers the frame with the
    // catch, and not just this one.
    world.Frame(1.f / 60);
    backpack.Add("Salmon", 1);
    world.Frame(1.f / 60);  // its end hands the frame's writes to the store's writer
    while (disk.store->SavedFrames() < 2) std::this_thread::yield();  // which has saved both
    if (write(ready[1], "!", 1) != 1) return 3;
    // The child must not end by itself: an orderly end would unload the level, and the write on
    // destruction would hide a catch that had not been saved in time.
    for (;;) pause();
  });
  char signal = 0;
  ASSERT_EQ(read(ready[0], &signal, 1), 1) << "the child did not get to its catch";
  kill(child, SIGKILL);
  const int status = test::Reap(child);
  // Makes sure that the signal ended the child, and not a return with one of the codes above.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  std::unique_ptr<PrefsStore> disk = test::OpenStore(folder.path());
  ASSERT_TRUE(disk);
  world.Lend(*disk);
  // The second start reads what the first one left, so a catch counted twice would show as 2.
  for (int start = 0; start < 2; ++start) {
    Inventory& backpack = Load();
    EXPECT_EQ(backpack.GetItemAmount("Salmon"), 1) << "start " << start;
    EXPECT_EQ(backpack.ItemsCount(), 1) << "start " << start;
  }
  // Must come before `disk` goes out of scope: the level is still loaded, and the fixture's
  // destructor unloads it, which makes the storing manager write once more.
  world.Lend(*store);
}

}  // namespace
