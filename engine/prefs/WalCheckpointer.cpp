#include "engine/prefs/WalCheckpointer.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// A TRUNCATE checkpoint waits this long for a reader to finish; PASSIVE never waits.
constexpr int kBusyTimeoutMs = 1000;

}  // namespace

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::filesystem::path& file,
                                                        std::string& error) {
  SqliteDb db;
  // A connection finds the file is in WAL mode on its first read; until then a checkpoint on it
  // silently does nothing.
  if (db.Open(file) != SQLITE_OK || db.Exec("PRAGMA schema_version") != SQLITE_OK) {
    error = db.Error();
    return nullptr;
  }
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(std::move(db)));
}

WalCheckpointer::WalCheckpointer(SqliteDb db) : db_(std::move(db)), thread_([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
  stop_ = true;
  Request();
  thread_.join();
}

void WalCheckpointer::Request() {
  wake_.store(true);
  wake_.notify_one();
}

int WalCheckpointer::CheckpointNow() { return Checkpoint(SQLITE_CHECKPOINT_TRUNCATE); }

void WalCheckpointer::Run() {
  for (;;) {
    wake_.wait(false);
    // Cleared before stop_ is read, so a stop that comes during the checkpoint still wakes us;
    // a request made during it runs one more.
    wake_ = false;
    if (stop_) return;
    const int rc = Checkpoint(SQLITE_CHECKPOINT_PASSIVE);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
      Log("PREFS: background checkpoint failed: " + std::string(sqlite3_errstr(rc)));
    }
  }
}

int WalCheckpointer::Checkpoint(int mode) {
  std::lock_guard lock(mutex_);
  return sqlite3_wal_checkpoint_v2(db_.get(), nullptr, mode, nullptr, nullptr);
}

}  // namespace engine
