// One SQLite connection, owned and closed by this handle. Statements prepared from it must be
// destroyed first, so owners declare them after the connection.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/SqliteStatement.h"

namespace engine {

class SqliteDb {
 public:
  SqliteDb() = default;

  // Opens `path` for reading and writing, creating it when missing. On failure the handle may
  // still be set, so Error() can say why; either way the result code is returned.
  int Open(const std::filesystem::path& path);

  explicit operator bool() const { return db_ != nullptr; }
  sqlite3* get() const { return db_.get(); }

  // Runs SQL that returns no rows we need.
  int Exec(const char* sql);
  int Prepare(std::string_view sql, SqliteStatement& out);
  std::string Error() const;

 private:
  struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace engine
