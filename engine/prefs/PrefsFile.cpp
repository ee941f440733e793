#include "engine/prefs/PrefsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsBatch.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFileName = "prefs.sqlite";
constexpr const char* kLockName = "prefs.lock";
constexpr const char* kSchemaVersion = "1";
// As SQLite keeps it in sqlite_master, letter for letter.
constexpr const char* kTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
// About 4 MB of log at the default page size; a frame of settings changes adds a page or two.
constexpr int kCheckpointPages = 1000;

// What stopped a system call on the save, in a few words a player understands.
std::string SystemWhy(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "the disk is full";
    case EROFS:
      return "the disk is read-only";
    case EACCES:
    case EPERM:
      return "permission denied";
    default:
      return std::error_code(error, std::generic_category()).message();
  }
}

// The same for a failed SQLite call; `db` may be null. (SQLite's record of the system's error
// is not to be trusted: it is errno at some later moment.)
std::string Why(sqlite3* db, int rc) {
  if ((rc & 0xff) == SQLITE_FULL) return "the disk is full";
  return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// Why the system will not let us write the file, its log or its folder, when it will not: a
// permission, or a read-only disk.
std::optional<std::string> WriteDenied(const fs::path& file) {
  const std::string name = file.string();
  for (const fs::path& path : {fs::path(name), fs::path(name + "-wal"), fs::path(name + "-shm"),
                               file.parent_path()}) {
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
      return SystemWhy(errno);
    }
  }
  return std::nullopt;
}

// SQLite makes the -wal and -shm with the file's permissions, so those made while the file was
// read-only stay so, and every write would fail once the file is writable again: they take the
// file's permissions back.
void MatchCompanionsToFile(const fs::path& file) {
  std::error_code ec;
  const fs::perms wanted = fs::status(file, ec).permissions();
  if (ec) return;
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path companion = file.string() + suffix;
    if (fs::exists(companion, ec) && fs::status(companion, ec).permissions() != wanted) {
      fs::permissions(companion, wanted, ec);
    }
  }
}

// Why a file could not be used. A damaged file (not a database, someone else's format or
// layout) is moved aside and replaced. Any other failure (the folder may not be written, the
// disk is full, an I/O error) leaves the file alone, since it may well be fine.
struct Problem {
  enum Kind { kNone, kDamaged, kFailed } kind = kNone;
  std::string reason;
  explicit operator bool() const { return kind != kNone; }
};

// A failure while checking a file. Our SQL is fixed, so a plain error here ("unsupported file
// format") is about what the file holds.
Problem FromCode(SqliteDb& db, int rc) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
      return {Problem::kDamaged, db.Error()};
    default:
      return {Problem::kFailed, Why(db.get(), rc)};
  }
}

// Runs a query and keeps the first column of its first row (empty when there are no rows).
Problem Query(SqliteDb& db, const std::string& sql, std::string& first) {
  SqliteStatement query;
  int rc = db.Prepare(sql, query);
  if (rc == SQLITE_OK) rc = query.Step();
  first = rc == SQLITE_ROW ? query.ColumnText(0) : "";
  if (rc == SQLITE_ROW || rc == SQLITE_DONE) return {};
  return FromCode(db, rc);
}

// Only reads. A file with anything but our one table, as we made it, is someone else's: a
// view in its place, other columns, a trigger.
Problem CheckSchema(SqliteDb& db, bool& empty) {
  std::string version, objects, foreign;
  if (Problem p = Query(db, "PRAGMA user_version", version)) return p;
  if (Problem p = Query(db, "SELECT count(*) FROM sqlite_master", objects)) return p;
  empty = version == "0" && objects == "0";
  if (empty) return {};
  if (version != kSchemaVersion) return {Problem::kDamaged, "unknown layout version " + version};
  const std::string others = std::string("SELECT count(*) FROM sqlite_master WHERE type <> 'table'") +
                             " OR name <> 'prefs' OR sql IS NOT '" + kTableSql + "'";
  if (Problem p = Query(db, others, foreign)) return p;
  if (objects != "1" || foreign != "0") return {Problem::kDamaged, "a layout of another program"};
  return {};
}

// A step that sets up a file which passed its checks: its failure is never damage.
Problem SetUp(SqliteDb& db, const std::string& sql) {
  const int rc = db.Exec(sql.c_str());
  return rc == SQLITE_OK ? Problem{} : Problem{Problem::kFailed, Why(db.get(), rc)};
}

// Opens `path` and checks that it is a healthy prefs file, touching nothing in it: a file we
// end up refusing must leave exactly as it came. For writing, a file that passed is then set
// up for the game's writes (a new one gets its table), unless the system lets us only read it.
Problem Connect(const fs::path& path, SqliteDb& db, SqliteDb::Access access, bool& empty) {
  if (access == SqliteDb::Access::Write) MatchCompanionsToFile(path);
  if (const int rc = db.Open(path, access); rc != SQLITE_OK) {
    return {Problem::kFailed, Why(db.get(), rc)};
  }
  // Closing must not checkpoint into, nor delete the -wal of, a file that fails the checks.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::string answer;
  if (Problem p = Query(db, "PRAGMA quick_check", answer)) return p;
  if (answer != "ok") return {Problem::kDamaged, "integrity check: " + answer};
  if (Problem p = CheckSchema(db, empty)) return p;
  if (access != SqliteDb::Access::Write || db.ReadOnly()) return {};

  if (Problem p = SetUp(db, "PRAGMA journal_mode=WAL")) return p;
  if (Problem p = Query(db, "PRAGMA journal_mode", answer)) return p;
  if (answer != "wal") return {Problem::kFailed, "no write-ahead log here (mode " + answer + ")"};
  if (Problem p = SetUp(db, "PRAGMA synchronous=NORMAL")) return p;
  if (empty) {
    const std::string create =
        std::string("BEGIN;") + kTableSql + ";PRAGMA user_version = " + kSchemaVersion + ";COMMIT;";
    if (Problem p = SetUp(db, create)) return p;
    empty = false;
  }
  // Checked and ours: closing may fold the log in and remove it, as SQLite does by default.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {};
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// A file with no log is read as it stands, which makes no -shm beside it (a read-only folder
// could not); with a log, SQLite reads the two together.
Problem ConnectForReading(const fs::path& path, SqliteDb& db, bool& empty) {
  std::error_code none;
  const bool log = fs::file_size(path.string() + "-wal", none) > 0 && !none;
  return Connect(path, db, log ? SqliteDb::Access::Read : SqliteDb::Access::Immutable, empty);
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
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

int BindValue(SqliteStatement& statement, int index, const PrefsChange& change) {
  switch (change.kind) {
    case PrefsChange::Kind::Int:
      return statement.BindInt(index, change.intValue);
    case PrefsChange::Kind::Float:
      return statement.BindDouble(index, change.floatValue);
    default:
      return statement.BindText(index, change.text);
  }
}

std::string PutSql(int rows) {
  std::string sql = "INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)";
  for (int i = 1; i < rows; ++i) sql += ", (?, ?)";
  return sql;
}

// Takes the place of SQLite's automatic checkpoint, which would run inside the commit.
int OnLogCommit(void* pages, sqlite3*, const char*, int count) {
  *static_cast<int*>(pages) = count;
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
  int lockError = 0;
  FolderLock lock = FolderLock::Take(folder / kLockName, lockError);
  if (lockError == EWOULDBLOCK) {
    return Fail("PREFS: the save folder " + folder.string() +
                " is in use by another running copy of the game");
  }

  const fs::path path = folder / kFileName;
  SqliteDb db;
  bool empty = false;
  Problem problem = lock ? Connect(path, db, SqliteDb::Access::Write, empty)
                         : Problem{Problem::kFailed, SystemWhy(lockError)};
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
    problem = Connect(path, db, SqliteDb::Access::Write, empty);
    if (problem) return Fail("PREFS: cannot open " + path.string() + ": " + problem.reason);
  }

  // A healthy save we may not write is still the player's: read it, and save when we can.
  std::string readOnly;
  if (problem || db.ReadOnly()) {
    readOnly = WriteDenied(path).value_or(problem ? problem.reason : "it is read-only");
    db = {};
    const Problem read = ConnectForReading(path, db, empty);
    if (read.kind == Problem::kDamaged) {
      return Fail("PREFS: " + path.string() + " cannot be read (" + read.reason +
                  ") nor moved aside: " + readOnly);
    }
    if (read) return Fail("PREFS: cannot open " + path.string() + ": " + readOnly);
    if (empty) db = {};  // nothing in it to read
  }

  std::unique_ptr<PrefsFile> file(new PrefsFile(path, std::move(lock), std::move(db), readOnly));
  if (readOnly.empty()) {
    if (std::string why = file->Prepare(); !why.empty()) {
      return Fail("PREFS: cannot open " + path.string() + ": " + why);
    }
  }
  return {std::move(file), {}};
}

PrefsFile::PrefsFile(fs::path path, FolderLock lock, SqliteDb db, std::string readOnly)
    : path_(std::move(path)),
      lock_(std::move(lock)),
      db_(std::move(db)),
      readOnlyReason_(std::move(readOnly)),
      writable_(readOnlyReason_.empty()) {}

std::string PrefsFile::Prepare() {
  const std::string kPutFrame =
      "INSERT OR REPLACE INTO prefs(key, value) VALUES ('" + std::string(kFrameKey) + "', ?1)";
  const std::pair<SqliteStatement*, std::string> statements[] = {
      {&begin_, "BEGIN"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&erase_, "DELETE FROM prefs WHERE key = ?1"},
      {&eraseAll_, "DELETE FROM prefs"},
      {&putFrame_, kPutFrame},
  };
  for (const auto& [statement, sql] : statements) {
    if (db_.Prepare(sql, *statement) != SQLITE_OK) return db_.Error();
  }
  for (int i = 0; i < kPutSizes; ++i) {
    if (db_.Prepare(PutSql(1 << i), putRows_[i]) != SQLITE_OK) return db_.Error();
  }
  sqlite3_wal_hook(db_.get(), &OnLogCommit, &logPages_);
  return {};
}

bool PrefsFile::OpenForWriting(std::string& error) {
  if (!lock_) {
    int lockError = 0;
    lock_ = FolderLock::Take(path_.parent_path() / kLockName, lockError);
    if (!lock_) {
      error = lockError == EWOULDBLOCK ? "another running copy of the game has the save folder"
                                       : SystemWhy(lockError);
      return false;
    }
  }
  SqliteDb db;
  bool empty = false;
  Problem problem = Connect(path_, db, SqliteDb::Access::Write, empty);
  if (problem || db.ReadOnly()) {
    error = WriteDenied(path_).value_or(problem ? problem.reason : "it is read-only");
    return false;
  }
  db_ = std::move(db);
  if (error = Prepare(); !error.empty()) return false;
  writable_ = true;
  return true;
}

void PrefsFile::Load(const std::function<void(std::string_view key, PrefValue value)>& visit) {
  if (!db_) return;
  SqliteStatement rows;
  int rc = db_.Prepare(kSelectAll, rows);
  if (rc == SQLITE_OK) rc = rows.Step();
  for (; rc == SQLITE_ROW; rc = rows.Step()) {
    const std::string_view key = rows.ColumnText(0);
    if (key == kFrameKey) {
      ReadFrame(rows);
    } else if (std::optional<PrefValue> value = ReadValue(rows)) {
      visit(key, std::move(*value));
    } else {
      Log("PREFS: " + path_.string() + " holds a value under \"" + std::string(key) +
          "\" that is no int, float or string; the key reads as missing and the row is kept");
    }
  }
  if (rc != SQLITE_DONE) Log("PREFS: could not read all of " + path_.string() + ": " + db_.Error());
  rows = {};
  if (!writable_) db_ = {};  // read; writing opens a connection of its own
}

// A frame number we did not write counts the save's frames from 0 again: only the kill
// harness reads it, and nothing of the player's depends on it.
void PrefsFile::ReadFrame(const SqliteStatement& row) {
  if (row.ColumnType(1) == SQLITE_INTEGER && row.ColumnInt(1) >= 0) {
    savedFrame_ = static_cast<uint64_t>(row.ColumnInt(1));
  } else {
    Log("PREFS: " + path_.string() + " holds no frame number under \"" + std::string(kFrameKey) +
        "\"; counting the save's frames from 0");
  }
}

bool PrefsFile::Write(const PrefsBatch& batch, std::string& error) {
  if (!writable_ && !OpenForWriting(error)) return false;
  Run(begin_);
  if (batch.wipe) Run(eraseAll_);
  for (size_t i = 0; i < batch.size(); ++i) {
    const PrefsChange change = batch[i];
    if (change.kind == PrefsChange::Kind::Erase) {
      WritePuts();
      Run(erase_, erase_.BindText(1, change.key));
    } else {
      Put(change);
    }
  }
  WritePuts();
  Run(putFrame_, putFrame_.BindInt(1, static_cast<sqlite3_int64>(batch.lastFrame)));
  Run(commit_);
  if (failure_.empty()) return true;
  rollback_.Run();  // fails harmlessly when BEGIN itself failed
  error = WriteDenied(path_).value_or(std::move(failure_));
  failure_.clear();
  return false;
}

bool PrefsFile::LogIsLong() const { return writable_ && logPages_ >= kCheckpointPages; }

void PrefsFile::Checkpoint(std::string& error) {
  if (!writable_) return;
  const int rc =
      sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    logPages_ = 0;
  } else {
    error = Why(db_.get(), rc);
  }
}

void PrefsFile::Put(const PrefsChange& change) {
  rows_[rowCount_++] = change;
  if (rowCount_ == kMaxRows) WritePuts();
}

// The waiting rows, one statement per binary digit of their count: 13 rows go as 8 + 4 + 1.
void PrefsFile::WritePuts() {
  const PrefsChange* next = rows_;
  for (int size = kPutSizes - 1; size >= 0 && failure_.empty(); --size) {
    const int count = 1 << size;
    if (!(rowCount_ & count)) continue;
    SqliteStatement& statement = putRows_[size];
    int rc = SQLITE_OK;
    for (int i = 0; i < count && rc == SQLITE_OK; ++i) {
      rc = statement.BindText(2 * i + 1, next[i].key);
      if (rc == SQLITE_OK) rc = BindValue(statement, 2 * i + 2, next[i]);
    }
    Run(statement, rc);
    next += count;
  }
  rowCount_ = 0;
}

void PrefsFile::Run(SqliteStatement& statement, int bound) {
  if (!failure_.empty()) return;
  if (bound != SQLITE_OK) {
    failure_ = Why(nullptr, bound);
    return;
  }
  if (const int rc = statement.Run(); rc != SQLITE_OK) {
    failure_ = Why(db_.get(), rc);
  }
}

}  // namespace engine
