#include "engine/prefs/SqliteDb.h"

namespace engine {
namespace {

// A file: URI for `path`, every byte that could mean something in a URI escaped, so no name
// can add a parameter of its own.
std::string FileUri(const std::filesystem::path& path, const char* parameters) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string uri = "file:";
  for (const unsigned char c : path.string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       (c >= '0' && c <= '9') || c == '/' || c == '.' || c == '-' || c == '_';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + '?' + parameters;
}

}  // namespace

int SqliteDb::Open(const std::filesystem::path& path, Access access) {
  // Each connection is used by one thread at a time, so SQLite's own locking is not needed.
  constexpr int kShared = SQLITE_OPEN_NOMUTEX;
  sqlite3* db = nullptr;
  int rc = SQLITE_OK;
  switch (access) {
    case Access::Write:
      rc = sqlite3_open_v2(path.c_str(), &db,
                           kShared | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      break;
    case Access::Read:
      rc = sqlite3_open_v2(path.c_str(), &db, kShared | SQLITE_OPEN_READONLY, nullptr);
      break;
    case Access::Immutable:
      rc = sqlite3_open_v2(FileUri(path, "immutable=1").c_str(), &db,
                           kShared | SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      break;
  }
  db_.reset(db);
  return rc;
}

bool SqliteDb::ReadOnly() const { return sqlite3_db_readonly(db_.get(), "main") != 0; }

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
