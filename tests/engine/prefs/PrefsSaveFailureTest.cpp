// Saves that cannot be written: a file or folder the game may not write, a file size limit, a
// full disk. Nothing is lost or reported saved: the changes stay pending, each frame tries
// them again, the store says why, and a healthy file is never taken for damaged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/support/SaveObstacles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::OpenStore;
using test::ReadFile;
using test::TempFolder;
using testing_support::SaveObstacle;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::HasSubstr;

using ObstacleMaker = std::function<std::unique_ptr<SaveObstacle>(const fs::path&, std::string&)>;

struct SaveFailureCase {
  const char* name;
  ObstacleMaker disk;   // where the save lives, when not an ordinary folder
  ObstacleMaker block;  // what stops the writes
  bool atOpen;          // blocked before the game starts, else during play
  ::testing::Matcher<std::string> why;
};

void PrintTo(const SaveFailureCase& c, std::ostream* out) { *out << c.name; }

// A user meets permission bits, root (who ignores them) a read-only mount.
const auto kReadOnlyWhy = AnyOf(HasSubstr("read-only"), HasSubstr("permission denied"));

const SaveFailureCase kSaveFailures[] = {
    {"ReadOnlyFile", nullptr,
     [](const fs::path& folder, std::string& why) {
       return testing_support::MakeReadOnly(folder / "prefs.sqlite", why);
     },
     true, kReadOnlyWhy},
    {"ReadOnlyFolder", nullptr, testing_support::MakeReadOnly, true, kReadOnlyWhy},
    {"FileSizeLimit", nullptr,
     [](const fs::path&, std::string&) { return testing_support::LimitFileSize(64 * 1024); },
     false, HasSubstr("disk I/O error")},
    {"FullDisk",
     [](const fs::path& folder, std::string& why) {
       return testing_support::MountSmallDisk(folder, 1 << 20, why);
     },
     [](const fs::path& folder, std::string&) { return testing_support::FillDisk(folder); },
     false, HasSubstr("the disk is full")},
};

bool AnyMovedAside(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) return true;
  }
  return false;
}

class SaveFailure : public ::testing::TestWithParam<SaveFailureCase> {};

INSTANTIATE_TEST_SUITE_P(Prefs, SaveFailure, ::testing::ValuesIn(kSaveFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SaveFailure, KeepsEveryChangePendingUntilItIsSaved) {
  const SaveFailureCase& c = GetParam();
  TempFolder temp;
  const fs::path folder = temp / "save";
  fs::create_directory(folder);
  std::string why;
  std::unique_ptr<SaveObstacle> disk;
  if (c.disk && !(disk = c.disk(folder, why))) GTEST_SKIP() << "no small disk here: " << why;
  {
    std::unique_ptr<PrefsStore> store = OpenStore(folder);
    store->SetInt("kept", 1);
    ASSERT_TRUE(store->Checkpoint());
  }
  const std::string saved = ReadFile(folder / "prefs.sqlite");
  std::unique_ptr<SaveObstacle> obstacle;
  const auto block = [&] { return (obstacle = c.block(folder, why)) != nullptr; };
  if (c.atOpen && !block()) GTEST_SKIP() << "cannot make it read-only here: " << why;

  std::vector<std::string> lines;
  LogSink::Scoped capture([&](std::string_view line) { lines.emplace_back(line); });
  std::unique_ptr<PrefsStore> store = OpenStore(folder);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("kept"), 1) << "the save is read as it stands";
  if (!c.atOpen && !block()) GTEST_SKIP() << why;

  const std::string big(256 * 1024, 'b');
  store->SetString("big", big);
  store->SetInt("new", 2);
  store->DeleteKey("kept");
  for (int frame = 0; frame < 3; ++frame) store->CommitFrame();
  EXPECT_FALSE(store->Flush());
  EXPECT_THAT(std::string(store->SaveError()), c.why);
  EXPECT_EQ(store->UnsavedCount(), 3u);
  const nlohmann::json dump = store->Dump();
  EXPECT_EQ(dump["new"], (nlohmann::json{{"notSaved", 2}}));
  EXPECT_EQ(dump["kept"], (nlohmann::json{{"notSaved", nullptr}}));
  EXPECT_FALSE(AnyMovedAside(folder));
  EXPECT_TRUE(ReadFile(folder / "prefs.sqlite") == saved) << "the file was changed";
  ASSERT_EQ(lines.size(), 1u) << "said once, not every frame";
  EXPECT_THAT(lines[0], HasSubstr((folder / "prefs.sqlite").string()));
  EXPECT_THAT(lines[0], c.why);

  // Lifted: the frames that follow save everything, without a change of their own.
  obstacle.reset();
  for (int frame = 0; frame < 5000 && store->UnsavedCount() > 0; ++frame) {
    store->CommitFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(store->UnsavedCount(), 0u);
  EXPECT_EQ(store->SaveError(), "");
  EXPECT_EQ(store->Dump()["new"], 2);
  EXPECT_THAT(lines, Contains(HasSubstr("works again")));
  store.reset();
  std::unique_ptr<PrefsStore> reopened = OpenStore(folder);
  EXPECT_TRUE(reopened->GetString("big") == big);
  EXPECT_EQ(reopened->GetInt("new"), 2);
  EXPECT_FALSE(reopened->HasKey("kept"));
}

// Quitting folds the log in with nothing to save: that says nothing of whether saving works.
TEST(PrefsFile, AReadOnlySaveSaysSoWithoutAnyChange) {
  TempFolder folder;
  {
    std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
    store->SetInt("kept", 1);
    ASSERT_TRUE(store->Checkpoint());
  }
  std::string why;
  const std::unique_ptr<SaveObstacle> readOnly = testing_support::MakeReadOnly(folder.path(), why);
  if (!readOnly) GTEST_SKIP() << "cannot make it read-only here: " << why;
  std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->Checkpoint()) << "nothing is lost";
  EXPECT_THAT(std::string(store->SaveError()), kReadOnlyWhy);
}

// A failure of the folder is no damage of the file: the game stops with the reason and moves
// nothing.
TEST(PrefsFile, FileThatCannotBeOpenedIsAnErrorNotDamage) {
  TempFolder folder;
  fs::create_directory(folder / "prefs.sqlite");
  const PrefsStore::OpenResult opened = PrefsStore::Open(folder.path());
  EXPECT_FALSE(opened.store);
  EXPECT_THAT(opened.error, HasSubstr("cannot open " + (folder / "prefs.sqlite").string()));
  EXPECT_TRUE(fs::is_directory(folder / "prefs.sqlite"));
  EXPECT_FALSE(AnyMovedAside(folder.path()));
}

// With no save to read, playing on could only lose everything: refused.
TEST(PrefsFile, ReadOnlyFolderWithoutASaveIsRefused) {
  TempFolder folder;
  std::string why;
  const std::unique_ptr<SaveObstacle> readOnly = testing_support::MakeReadOnly(folder.path(), why);
  if (!readOnly) GTEST_SKIP() << "cannot make it read-only here: " << why;
  const PrefsStore::OpenResult opened = PrefsStore::Open(folder.path());
  EXPECT_FALSE(opened.store);
  EXPECT_THAT(opened.error, HasSubstr("cannot open " + (folder / "prefs.sqlite").string()));
  EXPECT_THAT(opened.error, kReadOnlyWhy);
}

}  // namespace
}  // namespace engine
