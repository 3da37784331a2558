/*
 * Verifies a store's SQLite file and sets up its table through a connection the caller has opened.
 * The checks only read; PrepareTable writes, inside one transaction that it commits or rolls back.
 * Failures travel in the database's result code: Damaged sets it to SQLITE_CORRUPT, while a call
 * that could not run keeps its own.
 */
#include "engine/storage/StoreSchema.h"

#include <sqlite3.h>

#include "engine/storage/Sqlite.h"

namespace Engine::StoreSchema {

std::optional<std::int64_t> QueryInt(Sqlite::Database& db, const char* sql) {
  Sqlite::Statement st(db, sql);
  if (!st.Ok() || st.Step() != SQLITE_ROW) return std::nullopt;
  return st.ColumnInt(0);
}

std::string Damaged(Sqlite::Database& db, std::string why) {
  db.SetCode(SQLITE_CORRUPT);
  return why;
}

std::string CheckIntegrity(Sqlite::Database& db) {
  Sqlite::Statement check(db, "PRAGMA integrity_check");
  // A check that could not run returns without Damaged, so a busy file is not taken for a corrupt
  // one.
  if (!check.Ok() || check.Step() != SQLITE_ROW) return db.Error();
  if (check.ColumnText(0) != "ok") return Damaged(db, "integrity check failed: " + std::string(check.ColumnText(0)));
  return {};
}

bool ColumnsMatch(Sqlite::Database& db, const std::string& table, const Column* columns, std::size_t count) {
  const std::string info = "PRAGMA table_info(" + table + ")";
  Sqlite::Statement st(db, info.c_str());
  if (!st.Ok()) return false;
  std::size_t n = 0;
  while (st.Step() == SQLITE_ROW) {
    // Keeps columns[n] within the array when the table has extra columns; n == count below catches
    // too few.
    if (n >= count) return false;
    const Column& c = columns[n++];
    if (st.ColumnText(1) != c.name || st.ColumnText(2) != c.type || st.ColumnInt(3) != c.notNull ||
        st.ColumnInt(5) != c.pk)
      return false;
  }
  return n == count;
}

bool TableMatches(Sqlite::Database& db, const std::string& table, const Column* columns, std::size_t count,
                  int otherObjects) {
  if (!ColumnsMatch(db, table, columns, count)) return false;
  // The table and the index of its primary key, nothing else.
  const std::string index = "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = '" + table +
                            "' AND name = 'sqlite_autoindex_" + table + "_1'";
  // With otherObjects 0 exactly 2 rows must exist; a further table with a text primary key adds 2,
  // itself and its automatic index. A failed query gives an empty optional, which equals no
  // number, so it counts as a mismatch.
  return QueryInt(db, "SELECT count(*) FROM sqlite_master") == 2 + otherObjects && QueryInt(db, index.c_str()) == 1;
}

bool PrepareTable(Sqlite::Database& db, const std::string& table, const std::string& columns,
                  std::int64_t applicationId, std::int64_t version, bool& addedCrc, const std::string& moreSql) {
  addedCrc = false;
  // FULL: a committed write survives a power cut, not only a killed process. The table and the
  // marks are made in one transaction, so a kill during creation leaves no half-made file.
  const std::string create = "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS " + table + " (" + columns + ")";
  bool ok = db.Exec("PRAGMA journal_mode = WAL") && db.Exec("PRAGMA synchronous = FULL") && db.Exec(create.c_str());
  if (ok) {
    const std::string hasCrcSql = "SELECT count(*) FROM pragma_table_info('" + table + "') WHERE name = 'crc'";
    const auto hasCrc = QueryInt(db, hasCrcSql.c_str());
    ok = hasCrc.has_value();
    if (ok && *hasCrc == 0) {
      const std::string add = "ALTER TABLE " + table + " ADD COLUMN crc INTEGER";
      ok = db.Exec(add.c_str());
      addedCrc = ok;
    }
  }
  if (ok && !moreSql.empty()) ok = db.Exec(moreSql.c_str());
  if (ok) {
    const std::string marks = "PRAGMA application_id = " + std::to_string(applicationId) +
                              "; PRAGMA user_version = " + std::to_string(version) + "; COMMIT";
    ok = db.Exec(marks.c_str());
  }
  // Autocommit is still on when the failure came before BEGIN, or when SQLite has already rolled
  // back; there is nothing to undo then.
  if (!ok && !sqlite3_get_autocommit(db.Handle())) {
    const int code = db.Code();  // the failing step's, not the roll-back's (its text stays too)
    db.Exec("ROLLBACK");
    db.SetCode(code);
  }
  return ok;
}

}  // namespace Engine::StoreSchema
