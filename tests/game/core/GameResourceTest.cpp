/*
 * Checks how the int resources (MoneyRecource, CurrentLevel, LevelNumber, Cash) are loaded, saved
 * under their keys and announced to listeners. Their static Value works through the live
 * GameResourceManager: with one, a write goes to memory, then to the store, then to the listeners,
 * while without one it is dropped and reads give 0. Loading the level creates the manager and so
 * comes first in tests that use the static handles. Loading it again drops the old listeners.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/prefs/Prefs.h"
#include "game/core/Cash.h"
#include "game/core/CurrentLevel.h"
#include "game/core/GameResourceManager.h"
#include "game/core/GameStartEvent.h"
#include "game/core/LevelNumber.h"
#include "game/core/MoneyRecource.h"
#include "tests/support/TestGame.h"

using namespace engine;
using namespace testing_support;

namespace {

// A level of the managers alone.
struct GameResourceTest : GameTest {
  bool LoadLevel() { return LoadObjects(kManagers, "Level"); }
};

// Handlers that note what they are given.
struct Listener : Component {
  std::vector<int> seen;
  void OnValue(int value) { seen.push_back(value); }
};

TEST_F(GameResourceTest, AFirstLaunchGivesEachResourceItsDefaultAndWritesNothing) {
  ASSERT_TRUE(LoadLevel());
  EXPECT_EQ(int(MoneyRecource::Value), 0);
  EXPECT_EQ(int(CurrentLevel::Value), 1);
  EXPECT_EQ(int(LevelNumber::Value), 1);
  EXPECT_EQ(int(Cash::Value), 0);
  EXPECT_TRUE(store->Dump().empty());
}

TEST_F(GameResourceTest, TheManagerLoadsStoredValuesWithoutTellingAnyoneButLeavesCash) {
  // The keys are those of saved games and differ from the class names for three of the four, so
  // changing one would lose the stored value.
  store->SetInt("MoneyRecource", 50);
  store->SetInt("Level Resource", 3);
  store->SetInt("LN", 2);
  store->SetInt("PlayerMoney", 99);
  int told = 0;
  // Registers on the asset itself because the static handle is not bound before a manager lives; a
  // notification during the load would therefore be seen.
  Assets::Find<MoneyRecource>("MoneyRecource")->RegisterListener([&](int) { ++told; });

  ASSERT_TRUE(LoadLevel());
  EXPECT_EQ(int(MoneyRecource::Value), 50);
  EXPECT_EQ(int(CurrentLevel::Value), 3);
  EXPECT_EQ(int(LevelNumber::Value), 2);
  EXPECT_EQ(int(Cash::Value), 0) << "Cash is never read back";
  EXPECT_EQ(told, 0);
}

TEST_F(GameResourceTest, EachResourceWritesItsOwnKey) {
  ASSERT_TRUE(LoadLevel());
  struct Case {
    const char* key;
    void (*write)(int);
  };
  const Case cases[] = {
      {"MoneyRecource", [](int v) { MoneyRecource::Value = v; }},
      {"Level Resource", [](int v) { CurrentLevel::Value = v; }},
      {"LN", [](int v) { LevelNumber::Value = v; }},
      {"PlayerMoney", [](int v) { Cash::Value = v; }},
  };
  // Counting up gives the four writes the values 41 to 44, so no key can pass by holding the
  // number of another or a default.
  int value = 40;
  for (const Case& c : cases) {
    c.write(++value);
    EXPECT_EQ(store->GetInt(c.key), value) << c.key;
  }
}

TEST_F(GameResourceTest, EveryWriteSavesAndNotifiesEvenOfTheValueHeldAlready) {
  ASSERT_TRUE(LoadLevel());
  Listener& listener = world.CreateObject("listener").AddComponent<Listener>();
  MoneyRecource::RegisterChangeEvent(&listener, &Listener::OnValue);
  MoneyRecource::RegisterChangeEvent(&listener, &Listener::OnValue);

  MoneyRecource::Value = 5;
  // With the key removed, finding 5 there again proves that the second write reached the store
  // although the value had not changed.
  store->DeleteKey("MoneyRecource");
  MoneyRecource::Value = 5;
  EXPECT_EQ(store->GetInt("MoneyRecource", -1), 5) << "the same value is written again";
  EXPECT_EQ(listener.seen, (std::vector<int>{5, 5, 5, 5})) << "twice registered, twice called";

  // Removes one of the two registrations: the next write adds a single 7 to the list.
  MoneyRecource::UnRegisterChangeEvent(&listener, &Listener::OnValue);
  MoneyRecource::Value += 2;
  EXPECT_EQ(listener.seen, (std::vector<int>{5, 5, 5, 5, 7}));
  EXPECT_EQ(store->GetInt("MoneyRecource"), 7);
}

TEST_F(GameResourceTest, AWriteKeepsThenSavesThenRunsItsHookThenTheListeners) {
  // What each step sees: the value in memory and in the store.
  static std::vector<std::string> log;
  // The log is static so that the local struct below can use it, and it outlives the test, so it
  // is emptied first.
  log.clear();
  struct Watched : MoneyRecource {
    std::string Sees() const {
      return "value " + std::to_string(value()) + ", stored " +
             std::to_string(Prefs::GetInt("MoneyRecource", -1));
    }
    void SaveValue() override {
      // The base class saves first, so the line logged after it shows the store already holding
      // the new value.
      MoneyRecource::SaveValue();
      log.push_back("saved: " + Sees());
    }
    void OnValueChanged(int previous, int next) override {
      log.push_back("hook " + std::to_string(previous) + " to " + std::to_string(next) + ": " +
                    Sees());
    }
  } money;
  for (const char* name : {"first", "second"})
    money.RegisterListener([&money, name](int v) {
      log.push_back(std::string(name) + " " + std::to_string(v) + ": " + money.Sees());
    });

  // The object is a local one, not the asset, and needs no manager when called directly. The two
  // writes show the previous value passed to the hook, first 0 and then 3.
  money.SetValue(3);
  money.SetValue(8);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "saved: value 3, stored 3", "hook 0 to 3: value 3, stored 3",
                     "first 3: value 3, stored 3", "second 3: value 3, stored 3",
                     "saved: value 8, stored 8", "hook 3 to 8: value 8, stored 8",
                     "first 8: value 8, stored 8", "second 8: value 8, stored 8"}));
}

TEST_F(GameResourceTest, AfterASceneChangeNoOldListenerIsCalled) {
  ASSERT_TRUE(LoadLevel());
  int oldCalls = 0;
  MoneyRecource::RegisterChangeEvent([&](int) { ++oldCalls; });
  CurrentLevel::RegisterChangeEvent([&](int) { ++oldCalls; });
  Cash::Register([&](int) { ++oldCalls; });
  Cash::Value = 4;
  // Set back to 0 after the write to Cash, so that only calls made after the scene change are
  // counted.
  oldCalls = 0;
  GameResourceManager* first = GameResourceManager::Instance;

  ASSERT_TRUE(LoadLevel());
  EXPECT_NE(GameResourceManager::Instance, first);
  MoneyRecource::Value = 1;
  CurrentLevel::Value = 2;
  // Adds to the 4 written before the reload, which gives 5; a value reset with the scene would
  // give 1.
  Cash::Value += 1;
  EXPECT_EQ(oldCalls, 0);
  EXPECT_EQ(int(Cash::Value), 5) << "its value in memory outlives the scene";
}

TEST_F(GameResourceTest, FindEventByTypeMatchesTheExactClassOnly) {
  ASSERT_TRUE(LoadLevel());
  struct Bonus : MoneyRecource {};
  EXPECT_EQ(GameResourceManager::FindEventByType<MoneyRecource>(),
            Assets::Find<MoneyRecource>("MoneyRecource"));
  // Neither a subclass nor the base template of a held resource is accepted in its place.
  EXPECT_EQ(GameResourceManager::FindEventByType<Bonus>(), nullptr);
  EXPECT_EQ(GameResourceManager::FindEventByType(typeid(GameResource<int>)), nullptr);
}

TEST_F(GameResourceTest, WithoutAManagerReadsGiveZeroAndWritesAreDroppedWithOneLogLine) {
  MoneyRecource::Value = 5;
  EXPECT_EQ(int(MoneyRecource::Value), 0);
  // Unregistering without a manager is harmless and logs nothing; the write and the read of
  // MoneyRecource share the one line.
  CurrentLevel::UnRegisterChangeEvent([](int) {});
  EXPECT_TRUE(store->Dump().empty());
  EXPECT_EQ(files.TakeLog(),
            (std::vector<std::string>{"MoneyRecource: no live GameResourceManager holds it; it "
                                      "reads as 0 and keeps no writes"}));
}

// Tests and the fuzzers forget every asset between runs: a static handle must not outlive its
// asset (a scene without managers then unregistered on freed memory).
TEST_F(GameResourceTest, AForgottenAssetLeavesNoStaticHandleBehind) {
  ASSERT_TRUE(LoadLevel());
  Cash::Value = 3;
  // Plain function pointers, so that the very same handler can be given to Register and later to
  // UnRegister.
  void (*onCash)(int) = [](int) {};
  void (*onStart)() = [] {};
  Cash::Register(onCash);
  GameStartEvent::Register(onStart);
  while (world.HasActiveScene()) world.UnloadScene(world.ActiveScene());
  Assets::Reset();
  // Empties the log so that the one line counted at the end comes from the calls after the reset.
  files.TakeLog();
  Cash::UnRegister(onCash);
  GameStartEvent::UnRegister(onStart);
  EXPECT_FALSE(GameStartEvent::IsActive());
  // The 3 written earlier went with the asset, so the handle reads 0 as it does without a manager.
  EXPECT_EQ(int(Cash::Value), 0);
  EXPECT_EQ(files.TakeLog().size(), 1u) << "the resource says it is not bound";
}

}  // namespace
