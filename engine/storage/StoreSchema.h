#pragma once
// The checks and the set-up the save file and the preference store share: each is one SQLite
// table keyed by text, marked with an application id and a format version, whose rows carry a
// checksum column added to files that predate it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

namespace Sqlite {
class Database;
}

namespace StoreSchema {

/// One column as PRAGMA table_info reports it.
struct Column {
  const char* name;
  const char* type;
  int notNull;
  int pk;
};

/// The first column of the first row of sql, or nothing when the query fails or has no row.
std::optional<std::int64_t> QueryInt(Sqlite::Database& db, const char* sql);

/// Marks db's failure as damage (SQLITE_CORRUPT) and returns why, for a read's error text.
std::string Damaged(Sqlite::Database& db, std::string why);

/// Runs SQLite's integrity check: empty when the file is sound, else the reason (damage, or
/// the error of a check that could not run).
std::string CheckIntegrity(Sqlite::Database& db);

/// True when table has exactly columns[0..count) in that order.
bool ColumnsMatch(Sqlite::Database& db, const std::string& table, const Column* columns, std::size_t count);

/// True when table has exactly columns[0..count) in that order and the file holds nothing but
/// the table and the index of its primary key (and `otherObjects` more tables or indexes, which
/// the caller checks).
bool TableMatches(Sqlite::Database& db, const std::string& table, const Column* columns, std::size_t count,
                  int otherObjects = 0);

/// Creates table with the column definitions (or gives an older table its "crc INTEGER"
/// column, setting addedCrc), runs moreSql (further tables of a newer layout, made if missing)
/// and writes the marks, all in one transaction, in write-ahead-log mode with full syncs. False,
/// rolled back, when any step fails (db's error says why).
bool PrepareTable(Sqlite::Database& db, const std::string& table, const std::string& columns,
                  std::int64_t applicationId, std::int64_t version, bool& addedCrc, const std::string& moreSql = {});

}  // namespace StoreSchema
}  // namespace Engine
