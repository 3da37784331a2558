#pragma once
// A thin RAII layer over the SQLite C interface for the two stores of this folder. Every value
// reaches SQL through a bound parameter; statement texts are constants.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Sqlite {

class Database {
 public:
  Database() = default;
  ~Database() { Close(); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Opens (creating when allowed) the file. On failure returns false and sets Error().
  bool Open(const std::string& path, bool create, bool readOnly = false);
  /// Opens an existing file read-only as immutable: no locks, no side files, nothing written,
  /// a write-ahead log beside it ignored. For files nobody writes (backups) or cannot write.
  bool OpenImmutable(const std::string& path);
  /// True when the open file cannot be written through this connection.
  bool IsReadOnly() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  sqlite3* Handle() const { return db_; }

  /// Runs statements without parameters. Returns false and sets Error() on failure.
  bool Exec(const char* sql);
  /// The last error text (SQLite's message).
  const std::string& Error() const { return error_; }
  /// The last result code.
  int Code() const { return code_; }
  void SetError(int code);
  /// Sets the code without a message (a check of our own failed: SQLITE_CORRUPT).
  void SetCode(int code) { code_ = code; }

  /// Folds the write-ahead log into the main file and empties it, without waiting for other
  /// connections. False when one is in the way (the log then waits for the next checkpoint).
  bool Checkpoint();
  /// Whether closing the connection folds the log into the main file (SQLite's default). Off
  /// while a file that may be damaged is read, so that closing it changes nothing.
  void SetCheckpointOnClose(bool on);
  /// Whether statements wait (the busy time-out) for another program's lock, or fail at once.
  void SetWaitForLocks(bool wait);

  /// Milliseconds a connection waits for another program's lock before giving up.
  static int BusyTimeoutMs();
  static void SetBusyTimeoutMs(int ms);

 private:
  sqlite3* db_ = nullptr;
  std::string error_;
  int code_ = SQLITE_OK;
  bool waitForLocks_ = true;
};

class Statement {
 public:
  Statement(Database& db, const char* sql);
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Ok() const { return stmt_ != nullptr; }
  void BindText(int index, std::string_view text);
  void BindBlob(int index, std::string_view bytes);
  void BindInt(int index, std::int64_t value);
  /// Steps once: SQLITE_ROW, SQLITE_DONE or an error code (recorded in the database).
  int Step();
  /// Steps to the end; true on SQLITE_DONE. Resets for reuse.
  bool Run();
  void Reset();

  std::int64_t ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string_view ColumnText(int column) const;
  std::string_view ColumnBlob(int column) const;
  int ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }

 private:
  Database& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

/// A transaction that rolls back unless committed.
class Transaction {
 public:
  explicit Transaction(Database& db) : db_(db) { begun_ = db_.Exec("BEGIN IMMEDIATE"); }
  ~Transaction() {
    if (begun_ && !done_) db_.Exec("ROLLBACK");
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  bool Begun() const { return begun_; }
  bool Commit() {
    done_ = db_.Exec("COMMIT");
    return done_;
  }

 private:
  Database& db_;
  bool begun_ = false;
  bool done_ = false;
};

}  // namespace Engine::Sqlite
