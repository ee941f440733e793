// The preferences on disk: <folder>/prefs.sqlite, one SQLite table in WAL mode, kept by one
// running copy of the game at a time (see FolderLock). Opening moves an unreadable file aside
// and starts a new one rather than failing. Each frame's changes go in as one transaction.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/FolderLock.h"
#include "engine/prefs/PrefValue.h"
#include "engine/prefs/SqliteDb.h"
#include "engine/prefs/WalCheckpointer.h"

namespace engine {

class PrefsFile {
 public:
  struct OpenResult {
    std::unique_ptr<PrefsFile> file;  // null on failure
    std::string error;                // why, when there is no file
  };
  static OpenResult Open(const std::filesystem::path& folder);
  PrefsFile(const PrefsFile&) = delete;
  PrefsFile& operator=(const PrefsFile&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Hands over every stored value. A row we could not have written (a blob, an int too large)
  // is logged and skipped, and stays in the file untouched.
  void Load(const std::function<void(std::string_view key, PrefValue value)>& visit);

  // One frame's transaction: Begin, any Put/Erase/EraseAll, then Commit. After a failed step the
  // rest do nothing and Commit rolls back, logs (once until saving works again) and returns false.
  // Put keeps pointers to the key and value it is given, not copies, until Commit.
  void Begin();
  void Put(std::string_view key, const PrefValue& value);
  void Erase(std::string_view key);
  void EraseAll();
  bool Commit();

  // Folds the write-ahead log into the file and empties it.
  void Checkpoint();

 private:
  PrefsFile(std::filesystem::path path, FolderLock lock, SqliteDb db);
  std::string Prepare();
  void WritePuts();
  void Run(SqliteStatement& statement, int bound = SQLITE_OK);

  // Puts wait here and go to SQLite many rows per statement, since a statement costs more than
  // a row: putRows_[i] writes 2^i rows, and a full rows_ goes at once.
  static constexpr int kPutSizes = 6;
  static constexpr int kMaxRows = 1 << (kPutSizes - 1);
  struct Row {
    std::string_view key;
    const PrefValue* value;
  };

  std::filesystem::path path_;
  FolderLock lock_;  // released last, after the file is closed
  std::unique_ptr<WalCheckpointer> checkpointer_;
  SqliteDb db_;
  SqliteStatement begin_, commit_, rollback_, erase_, eraseAll_;
  SqliteStatement putRows_[kPutSizes];
  Row rows_[kMaxRows];
  int rowCount_ = 0;
  std::string error_;     // the first failure in the running transaction
  bool failing_ = false;  // the last commit failed and was logged
};

}  // namespace engine
