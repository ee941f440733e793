// One prepared SQLite statement, owned and finalized by this handle. The prefs file prepares its
// statements once and reuses them every frame: bind, Run(), and it is ready for the next run.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string_view>

namespace engine {

class SqliteStatement {
 public:
  SqliteStatement() = default;

  explicit operator bool() const { return stmt_ != nullptr; }

  // Parameters count from 1. Text is not copied: it must stay alive until the run is over.
  int BindInt(int index, sqlite3_int64 value);
  int BindDouble(int index, double value);
  int BindText(int index, std::string_view text);

  // One step: SQLITE_ROW while rows come, SQLITE_DONE at the end, else an error code.
  int Step();
  // Steps to the end and resets; SQLITE_OK when the statement completed.
  int Run();
  void Reset();

  // Columns count from 0 and are read after Step() returned SQLITE_ROW.
  int ColumnType(int column) const;
  sqlite3_int64 ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string_view ColumnText(int column) const;

 private:
  friend class SqliteDb;
  struct Finalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
  };
  explicit SqliteStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}

  std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

}  // namespace engine
