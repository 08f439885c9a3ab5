#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lumio::server {

// An SQLite failure, with the library's message.
class SqliteError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class Statement;

// One connection. Read-only connections are what the service's workers use;
// the importer opens the one writable connection.
class Database {
public:
  enum class Mode { ReadOnly, Create };
  Database(const std::string &path, Mode mode);
  ~Database();
  Database(const Database &) = delete;
  Database &operator=(const Database &) = delete;

  void exec(const std::string &sql);
  Statement prepare(std::string_view sql);
  sqlite3 *handle() const { return db_; }

private:
  sqlite3 *db_ = nullptr;
};

// A prepared statement; bind with 1-based indexes, step, read columns, reset
// to run it again.
class Statement {
public:
  Statement(sqlite3 *db, std::string_view sql);
  ~Statement();
  Statement(Statement &&other) noexcept;
  Statement &operator=(Statement &&) = delete;
  Statement(const Statement &) = delete;

  Statement &bind(int index, std::int64_t value);
  Statement &bind(int index, int value) { return bind(index, std::int64_t(value)); }
  Statement &bind(int index, std::string_view text);
  Statement &bindBlob(int index, std::string_view bytes);
  Statement &bindNull(int index);
  // Binds text, or null when the text is empty.
  Statement &bindTextOrNull(int index, std::string_view text);

  // True while a row is available.
  bool step();
  // Runs a statement that returns no rows, then resets it; the rows it
  // changed.
  int run();
  void reset();

  std::int64_t integer(int column) const;
  std::string text(int column) const;
  bool isNull(int column) const;

private:
  sqlite3 *db_;
  sqlite3_stmt *stmt_ = nullptr;
};

} // namespace lumio::server
