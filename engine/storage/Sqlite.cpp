/*
 * Wraps the SQLite C interface: a Database owns one connection and its last error, and a Statement
 * compiles and runs one SQL text on it. Failures come back as false or a result code, with the
 * text kept in the Database. Callers bind and Run, or Step while it returns SQLITE_ROW and read
 * columns in between.
 */
#include "engine/storage/Sqlite.h"

namespace Engine::Sqlite {
namespace {

// One value for the whole process. A connection already open keeps its old timeout until
// SetWaitForLocks or Checkpoint applies the new one.
int& BusyTimeout() {
  static int ms = 2000;
  return ms;
}

// A file name as the path of a file: URI (RFC 3986 escapes for what URIs treat specially).
std::string FileUri(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : path) {
    // A bare '?' would start the query part and '%' an escape. A space becomes %20; bytes of UTF-8
    // letters are escaped one by one.
    if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7F) {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri;
}

}  // namespace

int Database::BusyTimeoutMs() { return BusyTimeout(); }
void Database::SetBusyTimeoutMs(int ms) { BusyTimeout() = ms; }

bool Database::Open(const std::string& path, bool create, bool readOnly) {
  Close();
  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  if (create && !readOnly) flags |= SQLITE_OPEN_CREATE;
  flags |= SQLITE_OPEN_NOMUTEX;  // each store is used from one thread
  const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // Must come before Close, because the message is read from the handle, which SQLite usually
    // supplies even when opening fails.
    SetError(rc);
    Close();
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  // A second process holding the file (the save tool, say) makes us wait a little, not fail.
  sqlite3_busy_timeout(db_, waitForLocks_ ? BusyTimeout() : 0);
  code_ = SQLITE_OK;
  error_.clear();
  return true;
}

// With immutable=1 SQLite takes no locks and ignores a write-ahead log, so the file must not
// change while open.
bool Database::OpenImmutable(const std::string& path) {
  Close();
  const std::string uri = FileUri(path) + "?immutable=1";
  const int rc =
      sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    SetError(rc);
    Close();
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  code_ = SQLITE_OK;
  error_.clear();
  return true;
}

bool Database::Checkpoint() {
  if (!db_) return false;
  // No waiting here: if another connection is in the way, the checkpoint fails at once.
  sqlite3_busy_timeout(db_, 0);
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  sqlite3_busy_timeout(db_, waitForLocks_ ? BusyTimeout() : 0);
  if (rc != SQLITE_OK) {
    SetError(rc);
    return false;
  }
  return true;
}

void Database::SetCheckpointOnClose(bool on) {
  // SQLite's switch means "no checkpoint", hence the swapped values.
  if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

void Database::SetWaitForLocks(bool wait) {
  waitForLocks_ = wait;
  if (db_) sqlite3_busy_timeout(db_, wait ? BusyTimeout() : 0);
}

void Database::Close() {
  // With statements still open, close_v2 puts off the real closing until the last is finalized.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void Database::SetError(int code) {
  code_ = code;
  error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
}

bool Database::Exec(const char* sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  code_ = rc;
  if (rc != SQLITE_OK) {
    error_ = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return false;
  }
  return true;
}

Statement::Statement(Database& db, const char* sql) : db_(db) {
  const int rc = sqlite3_prepare_v2(db.Handle(), sql, -1, &stmt_, nullptr);
  if (rc != SQLITE_OK) {
    db_.SetError(rc);
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

void Statement::BindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so callers may pass temporaries.
  sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Statement::BindBlob(int index, std::string_view bytes) {
  // A zero-length blob must still be a blob, not NULL.
  static const char kEmpty = 0;
  sqlite3_bind_blob64(stmt_, index, bytes.empty() ? &kEmpty : bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

void Statement::BindInt(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }

int Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) db_.SetError(rc);
  return rc;
}

bool Statement::Run() {
  int rc;
  while ((rc = Step()) == SQLITE_ROW) {
  }
  // Also done after a failure, so the statement can be bound and run again.
  Reset();
  return rc == SQLITE_DONE;
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  // A reset alone keeps the old values bound.
  sqlite3_clear_bindings(stmt_);
}

std::string_view Statement::ColumnText(int column) const {
  // The text is fetched before its length, as fetching may convert it. The view ends with the next
  // Step or Reset.
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  const int n = sqlite3_column_bytes(stmt_, column);
  return p ? std::string_view(p, static_cast<std::size_t>(n)) : std::string_view();
}

std::string_view Statement::ColumnBlob(int column) const {
  const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
  const int n = sqlite3_column_bytes(stmt_, column);
  return p ? std::string_view(p, static_cast<std::size_t>(n)) : std::string_view();
}

}  // namespace Engine::Sqlite
