#include "engine/prefs/SqliteDb.h"

namespace engine {

int SqliteDb::Open(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  // Each connection is used by one thread at a time, so SQLite's own locking is not needed.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  db_.reset(db);
  return rc;
}

int SqliteDb::Exec(const char* sql) {
  return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
}

int SqliteDb::Prepare(std::string_view sql, SqliteStatement& out) {
  sqlite3_stmt* stmt = nullptr;
  const int rc = sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()),
                                    SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  out = SqliteStatement(stmt);
  return rc;
}

std::string SqliteDb::Error() const {
  return db_ ? sqlite3_errmsg(db_.get()) : "out of memory opening the database";
}

}  // namespace engine
