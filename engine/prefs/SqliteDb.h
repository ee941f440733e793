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
  enum class Access {
    Write,      // reading and writing, creating the file when missing; read-only when the
                // system will not let us write it
    Read,       // reading only
    Immutable,  // reading a file nobody changes while we read it, without its -shm
  };

  SqliteDb() = default;

  // Opens `path`. On failure the handle may still be set, so Error() can say why; either way
  // the result code is returned.
  int Open(const std::filesystem::path& path, Access access = Access::Write);

  explicit operator bool() const { return db_ != nullptr; }
  sqlite3* get() const { return db_.get(); }
  // Whether writes would be refused, whatever was asked for at the opening.
  bool ReadOnly() const;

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
