// Folds the write-ahead log back into the prefs file off the frame thread. A frame's commit only
// calls Request() (an atomic store, no lock, no I/O); a thread with its own connection then runs a
// PASSIVE checkpoint, which never blocks the frame's writer.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/prefs/SqliteDb.h"

namespace engine {

class WalCheckpointer {
 public:
  // Opens a second connection to `file` and starts the thread; null with `error` set on failure.
  static std::unique_ptr<WalCheckpointer> Start(const std::filesystem::path& file,
                                                std::string& error);
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Asks the thread for a checkpoint; returns at once.
  void Request();
  // Checkpoints everything and empties the log file, after any running background checkpoint.
  // For pause and quit, where a short wait is fine. Returns the SQLite result code.
  int CheckpointNow();

 private:
  explicit WalCheckpointer(SqliteDb db);
  void Run();
  int Checkpoint(int mode);

  SqliteDb db_;
  std::mutex mutex_;  // one checkpoint at a time on db_
  std::atomic<bool> wake_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;  // last, so it starts after everything it uses
};

}  // namespace engine
