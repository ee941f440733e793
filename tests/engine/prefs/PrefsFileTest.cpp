// The store on a real file: what survives a reopen, a crash or a kill, damaged files, the folder
// lock and the write-ahead log's upkeep.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqliteDb.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::Fork;
using test::OpenStore;
using test::ReadFile;
using test::Reap;
using test::TempFolder;
using test::WriteFile;
using ::testing::HasSubstr;

// Opens the store and returns the lines logged meanwhile. The sink is scoped to this call, so
// messages from later work on the store are not among them.
std::vector<std::string> CaptureOpen(const fs::path& folder, std::unique_ptr<PrefsStore>& store) {
  std::vector<std::string> lines;
  LogSink::Scoped capture([&](std::string_view line) { lines.emplace_back(line); });
  store = OpenStore(folder);
  return lines;
}

// The files moved aside, without their -wal and -shm companions.
std::vector<fs::path> CorruptCopies(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal") &&
        !name.ends_with("-shm")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// Changes the file behind the store's back, so the store must be closed first. It creates the file
// if there is none, as some damage cases need. A failed ASSERT leaves only this helper, not the
// test that called it.
void ExecRaw(const fs::path& file, const char* sql) {
  SqliteDb db;
  ASSERT_EQ(db.Open(file), SQLITE_OK);
  ASSERT_EQ(db.Exec(sql), SQLITE_OK) << db.Error();
}

// Both writers keep the same promise: the thread of its own, and the inline one of the browser.
class WriterModes : public ::testing::TestWithParam<PrefsStore::WriterMode> {};

INSTANTIATE_TEST_SUITE_P(Prefs, WriterModes,
                         ::testing::Values(PrefsStore::WriterMode::Thread,
                                           PrefsStore::WriterMode::Inline),
                         [](const auto& info) {
                           return info.param == PrefsStore::WriterMode::Thread ? "Thread"
                                                                               : "Inline";
                         });

TEST_P(WriterModes, UncommittedWritesOfAnAbandonedStoreAreNotSaved) {
  TempFolder folder;
  // The store is opened inside the child, since a writer thread does not survive a fork and an
  // SQLite connection must not be carried across one. The exit codes 2 and 3 tell which step
  // failed.
  const pid_t child = Fork([&] {
    std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder.path(), GetParam()).store;
    if (!store) return 2;
    store->SetInt("a", 1);
    if (!store->Flush()) return 3;
    store->SetInt("a", 2);
    store->SetInt("c", 3);
    store.release();  // the game dies here: no destructor, no commit
    return 0;
  });
  const int status = Reap(child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_FALSE(store->HasKey("c"));
}

TEST_P(WriterModes, KilledMidFrameKeepsTheFramesTheWriterFinished) {
  TempFolder folder;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = Fork([&] {
    std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder.path(), GetParam()).store;
    if (!store) return 2;
    store->SetInt("a", 1);
    store->SetInt("b", 1);
    store->CommitFrame();
    while (store->SavedFrames() < 1) std::this_thread::yield();
    store->SetInt("a", 2);  // frame 2 is under way when the kill comes
    const char byte = 'r';
    if (write(ready[1], &byte, 1) != 1) return 4;
    // Waits for the kill; returning would run the store's destructor and make this an orderly end.
    for (;;) pause();
  });
  // With the parent's write end closed, a child that dies early makes the read return 0 instead of
  // blocking for good.
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child did not finish frame 1";
  close(ready[0]);
  kill(child, SIGKILL);
  const int status = Reap(child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

  std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_EQ(store->GetInt("b"), 1);
}

// Kills a child that ends frame after frame as fast as it can, at whatever point its writer has
// reached: every key of a frame carries that frame's number, so a frame saved in part shows as
// keys that differ, and one the writer reported saved but missing shows as a smaller number.
TEST_P(WriterModes, KilledWhileSavingNeverKeepsPartOfAFrame) {
  constexpr int kKeys = 50;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder folder;
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t child = Fork([&] {
      std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder.path(), GetParam()).store;
      if (!store) return 2;
      uint64_t reported = 0;
      for (int frame = 1;; ++frame) {
        for (int k = 0; k < kKeys; ++k) store->SetInt("key" + std::to_string(k), frame);
        store->CommitFrame();
        if (!store->SaveError().empty()) return 3;
        // A number goes down the pipe only after SavedFrames has reported it, so the parent never
        // holds a number the writer has not claimed as saved.
        if (const uint64_t done = store->SavedFrames(); done != reported) {
          reported = done;
          if (write(saved[1], &reported, sizeof reported) != sizeof reported) return 4;
        }
      }
    });
    close(saved[1]);
    uint64_t finished = 0;
    // Each round waits for a later frame, 5, 15 and so on up to 75, so the kills land at different
    // points in the writer's work.
    while (finished < 5u + 10u * round) {
      ASSERT_EQ(read(saved[0], &finished, sizeof finished), ssize_t{sizeof finished});
    }
    kill(child, SIGKILL);
    Reap(child);
    close(saved[0]);

    std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
    ASSERT_TRUE(store);
    const int kept = store->GetInt("key0", -1);
    // The writer may have saved more frames between its last report and the kill, so kept may be
    // larger than finished but not smaller.
    EXPECT_GE(kept, static_cast<int>(finished));
    for (int k = 1; k < kKeys; ++k) ASSERT_EQ(store->GetInt("key" + std::to_string(k)), kept);
  }
}

// The file keeps the number of the last frame it saved, a row game code never sees: the next
// run counts on from it, a frame without changes counts too, and wiping the store keeps it.
TEST_P(WriterModes, TheFileCountsTheFramesOfEveryRunOfTheSave) {
  TempFolder folder;
  const auto reopen = [&] {
    PrefsStore::OpenResult opened = PrefsStore::Open(folder.path(), GetParam());
    // EXPECT rather than ASSERT, because the lambda returns a value. The move below is needed as
    // store is a member of a local, which is not moved by itself.
    EXPECT_TRUE(opened.store) << opened.error;
    return std::move(opened.store);
  };
  std::unique_ptr<PrefsStore> store = reopen();
  store->SetInt("a", 1);
  store->CommitFrame();
  store->CommitFrame();
  store->SetInt("a", 2);
  store->CommitFrame();
  ASSERT_TRUE(store->Flush());
  // Three ends of frame make three, the middle one without a change; Flush adds none.
  EXPECT_EQ(store->SavedFrames(), 3u);
  store.reset();

  store = reopen();
  EXPECT_EQ(store->SavedFrames(), 3u);
  EXPECT_EQ(store->Dump(), (nlohmann::json{{"a", 2}})) << "the frame number shows as a value";
  std::vector<std::string> lines;
  {
    LogSink::Scoped capture([&](std::string_view line) { lines.emplace_back(line); });
    // Writes to the reserved key are refused with a message each, so game code cannot shift the
    // count.
    store->SetInt(PrefsFile::kFrameKey, 1);
    store->DeleteKey(PrefsFile::kFrameKey);
  }
  EXPECT_THAT(lines, ::testing::ElementsAre(HasSubstr("frame number; not written"),
                                            HasSubstr("frame number; not written")));
  store->DeleteAll();
  store->SetInt("b", 1);
  store->CommitFrame();
  ASSERT_TRUE(store->Flush());
  store.reset();

  store = reopen();
  // One frame on from 3: DeleteAll took "a" but not the hidden row.
  EXPECT_EQ(store->SavedFrames(), 4u);
  EXPECT_EQ(store->Dump(), (nlohmann::json{{"b", 1}}));
  store.reset();

  // Text where a number belongs loses only the count: it starts from 0 again, and "b" is still
  // read.
  ExecRaw(folder / "prefs.sqlite", "UPDATE prefs SET value = 'x' WHERE key = 'Store.SavedFrame'");
  lines.clear();
  {
    LogSink::Scoped capture([&](std::string_view line) { lines.emplace_back(line); });
    store = reopen();
  }
  EXPECT_THAT(lines, ::testing::ElementsAre(HasSubstr("counting the save's frames from 0")));
  EXPECT_EQ(store->SavedFrames(), 0u);
  EXPECT_EQ(store->GetInt("b"), 1);
}

struct DamageCase {
  const char* name;
  std::function<void(const fs::path& folder)> damage;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

void WriteGarbage(const fs::path& folder) {
  std::string bytes(8192, '\0');
  // A repeatable pattern. It starts with a 0 byte, so the file has no SQLite header.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
  WriteFile(folder / "prefs.sqlite", bytes);
}

void SeedSave(const fs::path& folder) {
  std::unique_ptr<PrefsStore> store = OpenStore(folder);
  store->SetInt("a", 1);
  // Moves the row from the write-ahead log into prefs.sqlite itself; the damage that follows works
  // on that file alone.
  store->Checkpoint();
}

// A healthy save with one of its bytes changed.
void PatchByte(const fs::path& folder, size_t offset, char byte) {
  SeedSave(folder);
  std::string bytes = ReadFile(folder / "prefs.sqlite");
  // In the file format case, offset 47 is the lowest byte of a four-byte number, so a 5 there
  // makes the whole number 5.
  bytes[offset] = byte;
  WriteFile(folder / "prefs.sqlite", bytes);
}

const DamageCase kDamageCases[] = {
    {"Garbage", WriteGarbage},
    // The schema format number, big-endian at 44: SQLite knows up to 4.
    {"UnsupportedFileFormat", [](const fs::path& f) { PatchByte(f, 47, 5); }},
    {"TableReplacedByView",
     [](const fs::path& f) {
       SeedSave(f);
       // The view answers a SELECT of key and value just as the table would, so reading alone does
       // not tell them apart.
       ExecRaw(f / "prefs.sqlite",
               "DROP TABLE prefs; CREATE VIEW prefs AS SELECT 'a' AS key, 1 AS value;");
     }},
    {"TableOfOtherColumns",
     [](const fs::path& f) {
       ExecRaw(f / "prefs.sqlite", "CREATE TABLE prefs(key, value, extra); PRAGMA user_version = 1;");
     }},
    {"FewBytes", [](const fs::path& f) { WriteFile(f / "prefs.sqlite", "not a db"); }},
    {"ForeignTables",
     [](const fs::path& f) { ExecRaw(f / "prefs.sqlite", "CREATE TABLE scores(x);"); }},
    {"UnknownLayoutVersion",
     [](const fs::path& f) {
       ExecRaw(f / "prefs.sqlite", "CREATE TABLE prefs(key, value); PRAGMA user_version = 7;");
     }},
    {"Truncated",
     [](const fs::path& f) {
       {
         std::unique_ptr<PrefsStore> store = OpenStore(f);
         // Enough rows to fill many pages, so that half the file still has its header but lacks
         // pages it refers to. The inner block closes the store before the cut.
         for (int i = 0; i < 2000; ++i) store->SetString(std::to_string(i), "some text");
         store->Checkpoint();
       }
       fs::resize_file(f / "prefs.sqlite", fs::file_size(f / "prefs.sqlite") / 2);
     }},
};

class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

// Whatever the damage, opening must give an empty working store, keep the old bytes in one copy
// and log one line naming both files. The bytes are read before the open, since the open moves
// them.
TEST_P(DamagedFile, IsMovedAsideWhole) {
  TempFolder folder;
  const fs::path file = folder / "prefs.sqlite";
  GetParam().damage(folder.path());
  const std::string damaged = ReadFile(file);

  std::unique_ptr<PrefsStore> store;
  const std::vector<std::string> lines = CaptureOpen(folder.path(), store);
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->Dump().empty());
  const std::vector<fs::path> copies = CorruptCopies(folder.path());
  ASSERT_EQ(copies.size(), 1u);
  // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary.
  EXPECT_TRUE(ReadFile(copies[0]) == damaged) << "the copy does not hold the damaged bytes";
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr(file.string() + " cannot be read"));
  EXPECT_THAT(lines[0], HasSubstr(copies[0].string()));

  // The new file works and is not taken for damaged on the next start.
  store->SetInt("fresh", 1);
  ASSERT_TRUE(store->Flush());
  store.reset();
  EXPECT_TRUE(CaptureOpen(folder.path(), store).empty());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Prefs, DamagedFile, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::string CorruptNameAt(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  // Has to give the same form as the store's own names, eight digits for the day and six for the
  // time, or the prepared copies would not stand in its way.
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return std::string("prefs.sqlite.corrupt-") + text;
}

TEST(PrefsFile, MovingAsideNeverReplacesAnEarlierCopy) {
  TempFolder folder;
  // Copies already named for the next few seconds, so the new ones must pick other names.
  const std::time_t now = std::time(nullptr);
  std::vector<fs::path> earlier;
  // Three names from now on cover a test that runs over a second's edge.
  for (int s = 0; s < 3; ++s) {
    earlier.push_back(folder / CorruptNameAt(now + s).c_str());
    WriteFile(earlier.back(), "earlier");
    WriteFile(earlier.back().string() + "-wal", "earlier wal");
  }
  WriteFile(folder / "prefs.sqlite", "first damage");
  WriteFile(folder / "prefs.sqlite-wal", "first wal");
  // The store returned here is a temporary and closes at the end of the statement, so the next
  // line can overwrite the file it made.
  ASSERT_TRUE(OpenStore(folder.path()));
  WriteFile(folder / "prefs.sqlite", "second damage");
  ASSERT_TRUE(OpenStore(folder.path()));

  for (const fs::path& copy : earlier) {
    EXPECT_EQ(ReadFile(copy), "earlier");
    EXPECT_EQ(ReadFile(copy.string() + "-wal"), "earlier wal");
  }
  std::map<std::string, std::string> moved;  // contents -> its -wal's contents
  for (const fs::path& copy : CorruptCopies(folder.path())) {
    // Keyed by contents, the three earlier copies fall into one entry that a single erase removes.
    // The second damage had no log written beside it, so its entry is empty.
    moved[ReadFile(copy)] = ReadFile(copy.string() + "-wal");
  }
  moved.erase("earlier");
  EXPECT_THAT(moved, ::testing::UnorderedElementsAre(::testing::Pair("first damage", "first wal"),
                                                     ::testing::Pair("second damage", "")));
}

TEST(PrefsFile, SecondStoreOnTheFolderIsRefusedWhileTheFirstWorksOn) {
  TempFolder folder;
  std::unique_ptr<PrefsStore> first = OpenStore(folder.path());
  ASSERT_TRUE(first);
  // Both stores are in one process here, where a lock owned by the process, as with fcntl, would
  // let the second one in.
  const PrefsStore::OpenResult second = PrefsStore::Open(folder.path());
  EXPECT_FALSE(second.store);
  EXPECT_EQ(second.error, "PREFS: the save folder " + folder.path().string() +
                              " is in use by another running copy of the game");

  first->SetInt("level", 4);
  ASSERT_TRUE(first->Flush());
  first.reset();
  std::unique_ptr<PrefsStore> next = OpenStore(folder.path());
  ASSERT_TRUE(next);
  EXPECT_EQ(next->GetInt("level"), 4);
}

TEST(PrefsFile, CopyRunningInAnotherProcessIsRefused) {
  TempFolder folder;
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t child = Fork([&] {
    // The child must drop its own copy of the write end, or its read below would never see the end
    // of the pipe and the parent would wait in Reap for good.
    close(release[1]);
    std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder.path()).store;
    const char byte = store ? 'y' : 'n';
    if (write(ready[1], &byte, 1) != 1) return 4;
    char ignored;
    return static_cast<int>(read(release[0], &ignored, 1));  // 0 once the parent lets go
  });
  close(ready[1]);
  close(release[0]);
  char opened = 0;
  ASSERT_EQ(read(ready[0], &opened, 1), 1);
  ASSERT_EQ(opened, 'y');

  const PrefsStore::OpenResult refused = PrefsStore::Open(folder.path());
  EXPECT_FALSE(refused.store);
  EXPECT_THAT(refused.error, HasSubstr("is in use by another running copy of the game"));

  // Closing the last write end lets the child's read return 0, and the child leaves. After Reap
  // its hold on the folder is gone and the folder opens again.
  close(release[1]);
  Reap(child);
  close(ready[0]);
  EXPECT_TRUE(OpenStore(folder.path()));
}

TEST(PrefsFile, FolderThatCannotBeMadeIsAnError) {
  TempFolder folder;
  // A plain file stands where a parent folder is needed, so creating the folder fails, and the
  // file must come through untouched.
  WriteFile(folder / "taken", "a file where the folder should go");
  const fs::path wanted = folder / "taken" / "saves";
  const PrefsStore::OpenResult opened = PrefsStore::Open(wanted);
  EXPECT_FALSE(opened.store);
  EXPECT_THAT(opened.error, HasSubstr("cannot create the save folder " + wanted.string()));
  EXPECT_EQ(ReadFile(folder / "taken"), "a file where the folder should go");
}

TEST(PrefsFile, RowsOfAnUnknownKindAreSkippedAndKept) {
  TempFolder folder;
  {
    std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
    store->SetInt("good", 1);
    store->Flush();
  }
  // A blob, a null and 2^40, which is too large for a 32-bit int: none of them is a value the
  // store will load.
  ExecRaw(folder / "prefs.sqlite",
          "INSERT INTO prefs VALUES ('blob', x'00ff'), ('huge', 1099511627776), ('none', NULL);");

  std::unique_ptr<PrefsStore> store;
  const std::vector<std::string> lines = CaptureOpen(folder.path(), store);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("good"), 1);
  EXPECT_FALSE(store->HasKey("blob") || store->HasKey("huge") || store->HasKey("none"));
  EXPECT_THAT(lines, ::testing::UnorderedElementsAre(HasSubstr("\"blob\""), HasSubstr("\"huge\""),
                                                     HasSubstr("\"none\"")));
  // Saving after such a load must leave the skipped rows alone. Rewriting the whole table from
  // memory would lose them.
  store->SetInt("good", 2);
  ASSERT_TRUE(store->Flush());
  store.reset();

  SqliteDb db;
  ASSERT_EQ(db.Open(folder / "prefs.sqlite"), SQLITE_OK);
  SqliteStatement count;
  ASSERT_EQ(db.Prepare("SELECT count(*) FROM prefs WHERE key <> 'Store.SavedFrame'", count),
            SQLITE_OK);
  ASSERT_EQ(count.Step(), SQLITE_ROW);
  // The good row and the three skipped ones; the query leaves out the frame number's row.
  EXPECT_EQ(count.ColumnInt(0), 4);
}

// SQLite's automatic checkpoint is off (it would run inside a commit); the writer's own must
// keep the log small however much is saved, and Checkpoint() must empty it. Each frame waits
// for its save, so every one is a transaction of its own.
TEST(PrefsFile, LogStaysSmallUnderHeavySaving) {
  TempFolder folder;
  const fs::path log = folder / "prefs.sqlite-wal";
  std::unique_ptr<PrefsStore> store = OpenStore(folder.path());
  ASSERT_TRUE(store);
  constexpr int kFrames = 1500, kKeys = 20;  // 60 MB in all, 40 KB a frame
  std::string text(2000, 'x');
  uintmax_t largest = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    // Varies the text from frame to frame so that the saves carry new values. The frame number
    // stays below the text's 2000 characters, so the index never wraps.
    text[frame % text.size()] = static_cast<char>('a' + frame % 26);
    for (int k = 0; k < kKeys; ++k) store->SetString("key" + std::to_string(k), text);
    ASSERT_TRUE(store->Flush());
    std::error_code missing;
    largest = std::max(largest, fs::file_size(log, missing));
  }
  ASSERT_TRUE(store->Checkpoint());
  EXPECT_LT(largest, 6'000'000u) << "the log grows without bound";
  // Must be read while the store is open, as SQLite removes the log when the last connection
  // closes in good order.
  EXPECT_EQ(fs::file_size(log), 0u);
  store.reset();
  EXPECT_EQ(OpenStore(folder.path())->GetString("key7"), text);
}

TEST(PrefsStore, DefaultFolderFollowsXdgDataHome) {
  struct Case {
    const char* xdg;  // null: unset
    const char* home;
    const char* expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset and falls back to .local/share under HOME.
  const Case cases[] = {
      {"/data", "/home/ana", "/data/shoreline"},
      {nullptr, "/home/ana", "/home/ana/.local/share/shoreline"},
      {"", "/home/ana", "/home/ana/.local/share/shoreline"},
      {"relative/dir", "/home/ana", "/home/ana/.local/share/shoreline"},
  };
  // Copies the value, since the pointer from getenv may not survive the setenv calls to come.
  const auto saved = [](const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const std::optional<std::string> xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
  const auto put = [](const char* name, const char* value) {
    value ? setenv(name, value, 1) : unsetenv(name);
  };
  for (const Case& c : cases) {
    put("XDG_DATA_HOME", c.xdg);
    put("HOME", c.home);
    EXPECT_EQ(PrefsStore::DefaultFolder(), fs::path(c.expected)) << (c.xdg ? c.xdg : "unset");
  }
  // Puts the environment back for the tests that run after this one in the same process.
  put("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
  put("HOME", home ? home->c_str() : nullptr);
}

}  // namespace
}  // namespace engine
