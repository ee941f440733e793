/*
 * Checks what a preference store returns after sequences of writes, first directly and then
 * through the static Prefs calls. Each table row pairs a list of steps with the expected reads,
 * and the same rows run against an in-memory store and against a file that is closed and reopened.
 * The facade tests lend a store to a World, call Prefs, and compare with the store itself,
 * including after the store is destroyed or removed from the world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using test::OpenStore;
using test::TempFolder;
using Step = std::function<void(PrefsStore&)>;

// Writes to key "k" (and its neighbour "other"), then what each getter must give for "k" with
// the defaults -1, -1.f and "def".
struct TypedCase {
  const char* name;
  std::vector<Step> steps;
  int asInt;
  float asFloat;
  std::string asString;
  // True with all three getters giving defaults would mean a stored value that no getter can read;
  // a row with true therefore has one matching kind.
  bool has;
};

// GoogleTest finds this by argument lookup and prints the case name in failures.
void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

// The value is captured by copy because the step runs long after this call has returned.
Step SetInt(int v) {
  return [v](PrefsStore& s) { s.SetInt("k", v); };
}
Step SetFloat(float v) {
  return [v](PrefsStore& s) { s.SetFloat("k", v); };
}
Step SetString(std::string v) {
  return [v](PrefsStore& s) { s.SetString("k", v); };
}
const Step kDelete = [](PrefsStore& s) { s.DeleteKey("k"); };
const Step kDeleteAll = [](PrefsStore& s) { s.DeleteAll(); };
const Step kTouchOther = [](PrefsStore& s) { s.SetInt("other", 1); };
const Step kDeleteOther = [](PrefsStore& s) { s.DeleteKey("other"); };

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The explicit length keeps the bytes after the NUL; built from the literal alone, the string
// would end after "a".
const std::string kBinary("a\0b\xff", 4);

// Getters do not convert between kinds: after SetInt(7) the float read gives -1.f, and the string
// "7" gives -1 as an int. The rows copy the steps and kBinary above, so those must stay defined
// earlier in this file to be initialized first.
const TypedCase kTypedCases[] = {
    {"Missing", {}, -1, -1.f, "def", false},
    {"Int", {SetInt(7)}, 7, -1.f, "def", true},
    {"IntExtremes", {SetInt(INT_MIN)}, INT_MIN, -1.f, "def", true},
    {"Float", {SetFloat(2.5f)}, -1, 2.5f, "def", true},
    {"FloatNotRounded", {SetFloat(0.1f)}, -1, 0.1f, "def", true},
    {"FloatInfinity", {SetFloat(-kInf)}, -1, -kInf, "def", true},
    {"NaNKeepsOldValue", {SetFloat(1.5f), SetFloat(kNaN)}, -1, 1.5f, "def", true},
    {"String", {SetString("7")}, -1, -1.f, "7", true},
    {"EmptyStringIsNotMissing", {SetString("")}, -1, -1.f, "", true},
    {"StringWithNulAndHighBytes", {SetString(kBinary)}, -1, -1.f, kBinary, true},
    {"LongString", {SetString(std::string(5000, 'x'))}, -1, -1.f, std::string(5000, 'x'), true},
    {"LaterKindReplaces", {SetInt(7), SetString("s"), SetFloat(3.f)}, -1, 3.f, "def", true},
    {"Deleted", {kTouchOther, SetInt(7), kDelete}, -1, -1.f, "def", false},
    {"SetAfterDelete", {SetInt(7), kDelete, SetInt(8)}, 8, -1.f, "def", true},
    {"DeleteAll", {SetInt(7), kTouchOther, kDeleteAll}, -1, -1.f, "def", false},
    {"SetAfterDeleteAll", {SetInt(7), kDeleteAll, SetString("new")}, -1, -1.f, "new", true},
    {"OtherKeyDeleted", {SetInt(7), kTouchOther, kDeleteOther}, 7, -1.f, "def", true},
};

class TypedKeys : public ::testing::TestWithParam<TypedCase> {
 protected:
  // Floats are compared exactly, so 0.1f must survive saving bit for bit. A NaN expectation could
  // never pass, since NaN differs from itself.
  static void ExpectReads(const PrefsStore& store) {
    const TypedCase& c = GetParam();
    EXPECT_EQ(store.GetInt("k", -1), c.asInt);
    EXPECT_EQ(store.GetFloat("k", -1.f), c.asFloat);
    EXPECT_EQ(store.GetString("k", "def"), c.asString);
    EXPECT_EQ(store.HasKey("k"), c.has);
  }
};

TEST_P(TypedKeys, ReadBackInMemory) {
  std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
  for (const Step& step : GetParam().steps) step(*store);
  ExpectReads(*store);
  // Committing a frame must not change what the getters show.
  store->CommitFrame();
  ExpectReads(*store);
}

// The file must end up with what memory showed, whether the steps share one frame or each step
// changes what an earlier frame saved.
TEST_P(TypedKeys, ReadBackAfterReopen) {
  // For SetInt(7), delete, SetInt(8), the first pass hands over all three together, while the
  // second commits 7, then the deletion, then 8.
  for (bool framePerStep : {false, true}) {
    SCOPED_TRACE(framePerStep ? "a frame per step" : "all steps in one frame");
    // A new folder for each pass, so keys saved by the first cannot satisfy the second.
    TempFolder folder;
    {
      std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
      ASSERT_TRUE(store);
      for (const Step& step : GetParam().steps) {
        step(*store);
        if (framePerStep) store->CommitFrame();
      }
      // The store is destroyed right after this, so the reopened one can only read from the file.
      ASSERT_TRUE(store->Flush());
    }
    std::unique_ptr<PrefsStore> reopened = OpenStore(folder.path());
    ASSERT_TRUE(reopened);
    ExpectReads(*reopened);
  }
}

INSTANTIATE_TEST_SUITE_P(Prefs, TypedKeys, ::testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsStore, DumpKeepsKindsAndShortFloats) {
  std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
  store->SetInt("coins", 12);
  store->SetFloat("volume", 0.1f);
  store->SetString("name", "Ana");
  // Keys come out sorted, not in the order set. The float prints as 0.1, where plain widening to
  // double would give 0.10000000149011612.
  EXPECT_EQ(store->Dump().dump(), R"({"coins":12,"name":"Ana","volume":0.1})");
}

// Prefs reaches the store in the current world's table.
class PrefsFacade : public ::testing::Test {
 protected:
  // Declared before the world, so it is destroyed after it: the world only borrows the store.
  std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
  World world;
};

TEST_F(PrefsFacade, ForwardsToTheWorldsStore) {
  world.Lend(*store);
  Prefs::SetInt("level", 3);
  Prefs::SetString("name", "Ana");
  Prefs::SetFloat("volume", 0.5f);
  EXPECT_EQ(store->GetInt("level"), 3);
  EXPECT_EQ(Prefs::GetString("name"), "Ana");
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
  Prefs::DeleteKey("level");
  EXPECT_FALSE(Prefs::HasKey("level"));
  Prefs::DeleteAll();
  EXPECT_FALSE(store->HasKey("name"));
}

TEST_F(PrefsFacade, AValueOfAnyKindIsReadAndCopiedAsItIs) {
  world.Lend(*store);
  Prefs::SetInt("level", 3);
  Prefs::SetFloat("volume", 0.5f);
  Prefs::SetString("name", "Ana");
  for (const char* key : {"level", "volume", "name"}) {
    Prefs::CopyKey(key, std::string(key) + ".copy");
    ASSERT_NE(Prefs::Get(key), nullptr) << key;
    EXPECT_EQ(*Prefs::Get(std::string(key) + ".copy"), *Prefs::Get(key)) << key;
  }
  // Copying a key that does not exist must not create the target.
  Prefs::CopyKey("missing", "missing.copy");
  EXPECT_EQ(Prefs::Get("missing.copy"), nullptr);
}

TEST_F(PrefsFacade, AStoreThatEndsLeavesTheWorld) {
  store->SetInt("level", 3);
  world.Lend(*store);
  // Lending leaves ownership here, so the world must forget the destroyed store instead of keeping
  // a dangling pointer.
  store.reset();
  EXPECT_EQ(world.Get<PrefsStore>(), nullptr);
  EXPECT_EQ(Prefs::GetInt("level", 5), 5);
}

TEST_F(PrefsFacade, WithoutStoreReadsDefaultAndWritesSayItOnce) {
  world.Lend(*store);
  Prefs::SetInt("level", 1);
  // Only the world's entry goes; the store lives on, which lets the last check see that level is
  // still 1.
  world.Remove<PrefsStore>();

  std::vector<std::string> lines;
  {
    LogSink::Scoped capture([&](std::string_view line) { lines.emplace_back(line); });
    Prefs::SetInt("level", 2);
    Prefs::SetString("name", "Ana");
  }
  // Exactly one line for two failed writes.
  EXPECT_THAT(lines, ::testing::ElementsAre(::testing::StartsWith("PREFS: ")));
  EXPECT_EQ(Prefs::GetInt("level", 5), 5);
  EXPECT_EQ(Prefs::GetString("name", "def"), "def");
  EXPECT_EQ(store->GetInt("level"), 1);
}

}  // namespace
}  // namespace engine
