// The preferences on disk: <folder>/prefs.sqlite, one SQLite table in WAL mode, kept by one
// running copy of the game at a time (see FolderLock). A damaged file (not a database, a
// format or layout of someone else's) is moved aside and a new one started. A healthy file the
// game may not write (a read-only file, folder or disk) is opened for reading: its values load,
// and every write tries to open it for writing again until that works.
//
// Each transaction also writes the number of the last frame it holds under kFrameKey, a row of
// the store's own that game code never sees, so the file says how far the save has got.
//
// Open and Load run on the frame thread before the writer starts; Write and Checkpoint then run
// on the writer only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/FolderLock.h"
#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/prefs/SqliteDb.h"

namespace engine {

class PrefsFile {
 public:
  struct OpenResult {
    std::unique_ptr<PrefsFile> file;  // null on failure
    std::string error;                // why, when there is no file
  };
  static OpenResult Open(const std::filesystem::path& folder);
  static constexpr std::string_view kFrameKey = "Store.SavedFrame";
  PrefsFile(const PrefsFile&) = delete;
  PrefsFile& operator=(const PrefsFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Why the file cannot be written, when it was opened for reading only; else empty.
  const std::string& readOnlyReason() const { return readOnlyReason_; }

  // Hands over every stored value. A row we could not have written (a blob, an int too large)
  // is logged and skipped, and stays in the file untouched.
  void Load(const std::function<void(std::string_view key, PrefValue value)>& visit);
  // The last frame the file holds, as Load found it (0 for a new file).
  uint64_t savedFrame() const { return savedFrame_; }

  // Writes the batch, with the number of its last frame, as one transaction. On failure nothing
  // of it is saved and `error` says why in a few words (for the player: "the disk is full").
  bool Write(const PrefsBatch& batch, std::string& error);
  // Whether the log has grown enough to fold it in.
  bool LogIsLong() const;
  // Folds the write-ahead log into the file and empties it; `error` says why not.
  void Checkpoint(std::string& error);

 private:
  PrefsFile(std::filesystem::path path, FolderLock lock, SqliteDb db, std::string readOnly);
  std::string Prepare();
  bool OpenForWriting(std::string& error);
  void ReadFrame(const SqliteStatement& row);
  void Put(const PrefsChange& change);
  void WritePuts();
  void Run(SqliteStatement& statement, int bound = SQLITE_OK);

  // Puts wait here and go to SQLite many rows per statement, since a statement costs more than
  // a row: putRows_[i] writes 2^i rows, and a full rows_ goes at once.
  static constexpr int kPutSizes = 6;
  static constexpr int kMaxRows = 1 << (kPutSizes - 1);

  std::filesystem::path path_;
  FolderLock lock_;  // released last, after the file is closed; none while the folder refuses it
  SqliteDb db_;      // for reading only while readOnlyReason_ is set
  SqliteStatement begin_, commit_, rollback_, erase_, eraseAll_, putFrame_;
  SqliteStatement putRows_[kPutSizes];
  PrefsChange rows_[kMaxRows];
  int rowCount_ = 0;
  int logPages_ = 0;  // in the write-ahead log after the last commit
  uint64_t savedFrame_ = 0;
  std::string failure_;  // why the running transaction failed, from its first failed step
  std::string readOnlyReason_;
  bool writable_;  // the writer's to read and change once it has started
};

}  // namespace engine
