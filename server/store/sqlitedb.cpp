/*
 * Wraps an SQLite connection and its prepared statements, so that destructors release the handles
 * and failures become SqliteError. A Database hands out Statements that keep its raw handle, so it
 * has to outlive them. A Statement is bound, stepped, read and reset, and can then be bound again.
 */
#include "sqlitedb.h"

namespace lumio::server {

namespace {

// Reads the connection's latest error, so it has to be called before anything else uses that
// connection.
[[noreturn]] void fail(sqlite3 *db, const std::string &what) {
  throw SqliteError(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

} // namespace

Database::Database(const std::string &path, Mode mode) {
  // NOMUTEX leaves out SQLite's own locking: a connection and its statements may be used by only
  // one thread at a time.
  const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX
                                           : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // A failed open can still leave a handle that must be closed, and the destructor does not run
    // when the constructor throws. The message belongs to the handle, so it is copied first.
    std::string message = "cannot open " + path + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqliteError(message);
  }
  sqlite3_extended_result_codes(db_, 1);
}

// SQLite refuses to close a connection that still has unfinalized statements.
Database::~Database() { sqlite3_close(db_); }

// Runs all the statements in the text in turn. When one fails, those before it stay done unless a
// transaction is open.
void Database::exec(const std::string &sql) {
  char *message = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw SqliteError("SQL failed: " + text);
  }
}

Statement Database::prepare(std::string_view sql) { return Statement(db_, sql); }

Statement::Statement(sqlite3 *db, std::string_view sql) : db_(db) {
  // PERSISTENT tells SQLite that the statement will be kept and run many times. Only the first
  // statement in the text is compiled.
  if (sqlite3_prepare_v3(db, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) !=
      SQLITE_OK)
    fail(db, "cannot prepare \"" + std::string(sql) + "\"");
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement &&other) noexcept : db_(other.db_), stmt_(other.stmt_) {
  // Finalizing a null statement does nothing, so the moved-from object does not release the handle
  // a second time.
  other.stmt_ = nullptr;
}

// SQLite rejects binding while a run is under way, so a statement that has been stepped needs
// reset first.
Statement &Statement::bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK)
    fail(db_, "bind");
  return *this;
}

Statement &Statement::bind(int index, std::string_view text) {
  // TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before step.
  if (sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
    fail(db_, "bind");
  return *this;
}

Statement &Statement::bindBlob(int index, std::string_view bytes) {
  if (sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT) != SQLITE_OK)
    fail(db_, "bind");
  return *this;
}

Statement &Statement::bindNull(int index) {
  if (sqlite3_bind_null(stmt_, index) != SQLITE_OK)
    fail(db_, "bind");
  return *this;
}

Statement &Statement::bindTextOrNull(int index, std::string_view text) {
  return text.empty() ? bindNull(index) : bind(index, text);
}

bool Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW)
    return true;
  if (rc == SQLITE_DONE)
    return false;
  fail(db_, "step");
}

int Statement::run() {
  while (step()) {
  }
  // Counts the rows of the latest INSERT, UPDATE or DELETE on the connection; after a BEGIN or
  // COMMIT the number says nothing about that statement.
  const int changed = sqlite3_changes(db_);
  reset();
  return changed;
}

// Clears the bindings too: a parameter not bound again is NULL in the next run.
void Statement::reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

// Reading as a blob with its byte count keeps zero bytes, so this serves picture data as well as
// text. NULL and an empty value both come back as an empty string; isNull tells them apart.
std::string Statement::text(int column) const {
  const auto *data = static_cast<const char *>(sqlite3_column_blob(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);
  return data ? std::string(data, size_t(size)) : std::string();
}

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

} // namespace lumio::server
