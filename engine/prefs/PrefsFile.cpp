#include "engine/prefs/PrefsFile.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFileName = "prefs.sqlite";
constexpr const char* kLockName = "prefs.lock";
constexpr const char* kSchemaVersion = "1";
constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
// About 4 MB of log at the default page size; a frame of settings changes adds a page or two.
constexpr int kCheckpointPages = 1000;

// Why a file could not be used. A damaged file is moved aside and replaced; any other failure
// (a full disk, an I/O error) fails the open and leaves the file alone, since it may be fine.
struct Problem {
  enum Kind { kNone, kDamaged, kFailed } kind = kNone;
  std::string reason;
  explicit operator bool() const { return kind != kNone; }
};

Problem FromCode(int rc, std::string reason) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
      return {Problem::kDamaged, std::move(reason)};
    default:
      return {Problem::kFailed, std::move(reason)};
  }
}

// Runs a query and keeps the first column of its first row (empty when there are no rows).
Problem Query(SqliteDb& db, const char* sql, std::string& first) {
  SqliteStatement query;
  int rc = db.Prepare(sql, query);
  if (rc == SQLITE_OK) rc = query.Step();
  first = rc == SQLITE_ROW ? query.ColumnText(0) : "";
  if (rc == SQLITE_ROW || rc == SQLITE_DONE) return {};
  return FromCode(rc, db.Error());
}

// Only reads: a file we end up refusing must leave here exactly as it came.
Problem CheckSchema(SqliteDb& db, bool& empty) {
  std::string version, tables;
  if (Problem p = Query(db, "PRAGMA user_version", version)) return p;
  if (Problem p = Query(db, "SELECT count(*) FROM sqlite_master", tables)) return p;
  empty = version == "0" && tables == "0";
  if (empty) return {};
  if (version != kSchemaVersion) return {Problem::kDamaged, "unknown layout version " + version};
  SqliteStatement probe;
  const int rc = db.Prepare(kSelectAll, probe);
  if (rc == SQLITE_ERROR) return {Problem::kDamaged, db.Error()};  // no such table or column
  return rc == SQLITE_OK ? Problem{} : FromCode(rc, db.Error());
}

Problem Connect(const fs::path& path, SqliteDb& db) {
  if (int rc = db.Open(path); rc != SQLITE_OK) return FromCode(rc, db.Error());
  // Closing must not checkpoint into, nor delete the -wal of, a file that fails the checks below:
  // it leaves exactly as it came. At quit Checkpoint() has emptied the log anyway.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::string answer;
  if (Problem p = Query(db, "PRAGMA quick_check", answer)) return p;
  if (answer != "ok") return {Problem::kDamaged, "integrity check: " + answer};
  bool empty = false;
  if (Problem p = CheckSchema(db, empty)) return p;
  if (Problem p = Query(db, "PRAGMA journal_mode=WAL", answer)) return p;
  if (answer != "wal") return {Problem::kFailed, "no write-ahead log here (mode " + answer + ")"};
  if (int rc = db.Exec("PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) {
    return FromCode(rc, db.Error());
  }
  if (empty && db.Exec(kCreateSchema) != SQLITE_OK) return {Problem::kFailed, db.Error()};
  return {};
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Moves a damaged file with its -wal and -shm beside it under a name nobody uses yet, so SQLite
// can still open the set for a rescue. Checking then renaming is safe: we hold the folder lock.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
  constexpr const char* kCompanions[] = {"", "-wal", "-shm"};
  const std::string base = file.string() + ".corrupt-" + Timestamp();
  std::string aside = base;
  auto taken = [&] {
    for (const char* suffix : kCompanions) {
      if (Exists(aside + suffix)) return true;
    }
    return false;
  };
  for (int n = 2; taken(); ++n) aside = base + "-" + std::to_string(n);
  for (const char* suffix : kCompanions) {
    const fs::path from = file.string() + suffix;
    std::error_code ec;
    if (Exists(from)) fs::rename(from, aside + suffix, ec);
    if (ec) {
      error = ec.message();
      return std::nullopt;
    }
  }
  return aside;
}

std::optional<PrefValue> ReadValue(const SqliteStatement& row) {
  switch (row.ColumnType(1)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = row.ColumnInt(1);
      if (value < INT_MIN || value > INT_MAX) return std::nullopt;
      return PrefValue(static_cast<int>(value));
    }
    case SQLITE_FLOAT:
      return PrefValue(static_cast<float>(row.ColumnDouble(1)));
    case SQLITE_TEXT:
      return PrefValue(std::string(row.ColumnText(1)));
    default:
      return std::nullopt;
  }
}

int Bind(SqliteStatement& statement, int index, const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) return statement.BindInt(index, *i);
  if (const float* f = std::get_if<float>(&value)) return statement.BindDouble(index, *f);
  return statement.BindText(index, std::get<std::string>(value));
}

// The background checkpoint can hold a lock on the log for a moment. SQLite's own timeout would
// sleep a whole millisecond at once; yielding waits just long enough. The bound is time, not a
// count of yields: on a busy machine yields come back at once while the checkpointer waits for
// a core, and a frame's commit would give up (to be tried again next frame) for nothing.
int RetryBriefly(void*, int attempts) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kPatience = std::chrono::milliseconds(2);
  thread_local Clock::time_point since;
  if (attempts == 0) since = Clock::now();
  if (Clock::now() - since >= kPatience) return 0;
  std::this_thread::yield();
  return 1;
}

std::string PutSql(int rows) {
  std::string sql = "INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)";
  for (int i = 1; i < rows; ++i) sql += ", (?, ?)";
  return sql;
}

int OnWalCommit(void* checkpointer, sqlite3*, const char*, int pages) {
  if (pages >= kCheckpointPages) static_cast<WalCheckpointer*>(checkpointer)->Request();
  return SQLITE_OK;
}

PrefsFile::OpenResult Fail(std::string error) { return {nullptr, std::move(error)}; }

}  // namespace

PrefsFile::OpenResult PrefsFile::Open(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    return Fail("PREFS: cannot create the save folder " + folder.string() + ": " + ec.message());
  }
  int error = 0;
  FolderLock lock = FolderLock::Take(folder / kLockName, error);
  if (error == EWOULDBLOCK) {
    return Fail("PREFS: the save folder " + folder.string() +
                " is in use by another running copy of the game");
  }
  if (!lock) {
    return Fail("PREFS: cannot write to the save folder " + folder.string() + ": " +
                std::strerror(error));
  }

  const fs::path path = folder / kFileName;
  SqliteDb db;
  Problem problem = Connect(path, db);
  if (problem.kind == Problem::kDamaged) {
    db = {};  // closed before its files move
    std::string why;
    const std::optional<fs::path> aside = MoveAside(path, why);
    if (!aside) {
      return Fail("PREFS: " + path.string() + " cannot be read (" + problem.reason +
                  ") nor moved aside: " + why);
    }
    Log("PREFS: " + path.string() + " cannot be read (" + problem.reason + "); moved it to " +
        aside->string() + " and starting with empty preferences");
    problem = Connect(path, db);
  }
  if (problem) return Fail("PREFS: cannot open " + path.string() + ": " + problem.reason);

  std::unique_ptr<PrefsFile> file(new PrefsFile(path, std::move(lock), std::move(db)));
  if (std::string why = file->Prepare(); !why.empty()) {
    return Fail("PREFS: cannot open " + path.string() + ": " + why);
  }
  return {std::move(file), {}};
}

PrefsFile::PrefsFile(fs::path path, FolderLock lock, SqliteDb db)
    : path_(std::move(path)), lock_(std::move(lock)), db_(std::move(db)) {}

std::string PrefsFile::Prepare() {
  const std::pair<SqliteStatement*, std::string> statements[] = {
      {&begin_, "BEGIN"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&erase_, "DELETE FROM prefs WHERE key = ?1"},
      {&eraseAll_, "DELETE FROM prefs"},
  };
  for (const auto& [statement, sql] : statements) {
    if (db_.Prepare(sql, *statement) != SQLITE_OK) return db_.Error();
  }
  for (int i = 0; i < kPutSizes; ++i) {
    if (db_.Prepare(PutSql(1 << i), putRows_[i]) != SQLITE_OK) return db_.Error();
  }
  std::string error;
  checkpointer_ = WalCheckpointer::Start(path_, error);
  if (!checkpointer_) return error;
  // Takes the place of SQLite's automatic checkpoint, which would run inside a frame's commit.
  sqlite3_wal_hook(db_.get(), &OnWalCommit, checkpointer_.get());
  sqlite3_busy_handler(db_.get(), &RetryBriefly, nullptr);
  return {};
}

void PrefsFile::Load(const std::function<void(std::string_view key, PrefValue value)>& visit) {
  SqliteStatement rows;
  int rc = db_.Prepare(kSelectAll, rows);
  if (rc == SQLITE_OK) rc = rows.Step();
  for (; rc == SQLITE_ROW; rc = rows.Step()) {
    const std::string_view key = rows.ColumnText(0);
    if (std::optional<PrefValue> value = ReadValue(rows)) {
      visit(key, std::move(*value));
    } else {
      Log("PREFS: " + path_.string() + " holds a value under \"" + std::string(key) +
          "\" that is no int, float or string; the key reads as missing and the row is kept");
    }
  }
  if (rc != SQLITE_DONE) Log("PREFS: could not read all of " + path_.string() + ": " + db_.Error());
}

void PrefsFile::Begin() { Run(begin_); }

void PrefsFile::Put(std::string_view key, const PrefValue& value) {
  rows_[rowCount_++] = {key, &value};
  if (rowCount_ == kMaxRows) WritePuts();
}

void PrefsFile::Erase(std::string_view key) {
  WritePuts();
  Run(erase_, erase_.BindText(1, key));
}

void PrefsFile::EraseAll() {
  WritePuts();
  Run(eraseAll_);
}

bool PrefsFile::Commit() {
  WritePuts();
  Run(commit_);
  if (error_.empty()) {
    if (failing_) Log("PREFS: saving to " + path_.string() + " works again");
    failing_ = false;
    return true;
  }
  rollback_.Run();  // fails harmlessly when BEGIN itself failed
  if (!failing_) {
    Log("PREFS: could not save to " + path_.string() + " (" + error_ +
        "); the changes stay in memory and are tried again next frame");
  }
  failing_ = true;
  error_.clear();
  return false;
}

void PrefsFile::Checkpoint() {
  if (int rc = checkpointer_->CheckpointNow(); rc != SQLITE_OK) {
    Log("PREFS: checkpoint of " + path_.string() + " did not finish: " + sqlite3_errstr(rc));
  }
}

// The waiting rows, one statement per binary digit of their count: 13 rows go as 8 + 4 + 1.
void PrefsFile::WritePuts() {
  const Row* next = rows_;
  for (int size = kPutSizes - 1; size >= 0; --size) {
    const int count = 1 << size;
    if (!(rowCount_ & count)) continue;
    SqliteStatement& statement = putRows_[size];
    int rc = SQLITE_OK;
    for (int i = 0; i < count && rc == SQLITE_OK; ++i) {
      rc = statement.BindText(2 * i + 1, next[i].key);
      if (rc == SQLITE_OK) rc = Bind(statement, 2 * i + 2, *next[i].value);
    }
    Run(statement, rc);
    next += count;
  }
  rowCount_ = 0;
}

void PrefsFile::Run(SqliteStatement& statement, int bound) {
  if (!error_.empty()) return;
  if (bound != SQLITE_OK) {
    error_ = sqlite3_errstr(bound);
    return;
  }
  if (statement.Run() != SQLITE_OK) error_ = db_.Error();
}

}  // namespace engine
