/*
 * Forwards each call to SQLite's C interface; the statement pointer is the one piece of state. A
 * write binds its values and calls Run(), which resets for the next use; a caller that reads rows
 * loops on Step() and the column calls, then calls Reset() itself.
 */
#include "engine/prefs/SqliteStatement.h"

namespace engine {

int SqliteStatement::BindInt(int index, sqlite3_int64 value) {
  return sqlite3_bind_int64(stmt_.get(), index, value);
}

int SqliteStatement::BindDouble(int index, double value) {
  return sqlite3_bind_double(stmt_.get(), index, value);
}

int SqliteStatement::BindText(int index, std::string_view text) {
  return sqlite3_bind_text64(stmt_.get(), index, text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

int SqliteStatement::Step() { return sqlite3_step(stmt_.get()); }

int SqliteStatement::Run() {
  int rc = Step();
  while (rc == SQLITE_ROW) rc = Step();
  // The reset runs after a failed step too, and rc was taken before it, so the caller still gets
  // the step's error.
  Reset();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteStatement::Reset() { sqlite3_reset(stmt_.get()); }

int SqliteStatement::ColumnType(int column) const {
  return sqlite3_column_type(stmt_.get(), column);
}

sqlite3_int64 SqliteStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(stmt_.get(), column);
}

double SqliteStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(stmt_.get(), column);
}

std::string_view SqliteStatement::ColumnText(int column) const {
  // The text pointer comes first: asking for the size before it can convert the value twice.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
  return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt_.get(), column))};
}

}  // namespace engine
