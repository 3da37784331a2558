#pragma once
// How the save file lays its keys out on the device. Table "entries" holds one row per
// top-level key: a single value, or a record encoded whole. A large record (the game's lists of
// placed objects grow to many thousands of entries) is instead kept one row per entry in table
// "fields", under a marker row in "entries", so that changing one entry writes one small row
// instead of the whole list again. Every row carries a checksum of what it holds.
//
// Layouts: 1 without checksums, 2 with them, 3 adds "fields". Files of layouts 1 and 2 read as
// they are and become layout 3 at their first write; builds that know only layouts 1 and 2
// refuse a layout 3 file as a newer format.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/storage/SaveRecord.h"

namespace Engine {

namespace Sqlite {
class Database;
}

/// What a top-level key holds: a record or one value.
using SaveEntry = std::variant<SaveRecord, SaveValue>;

namespace SaveTable {

/// A record with more entries than this is stored one row per entry.
constexpr std::size_t kSplitAbove = 128;

/// Where a record's entries stand on the device when it is stored one row per entry.
struct Layout {
  bool split = false;
  std::unordered_map<std::string, std::int64_t> positions;  // entry key -> its row's position
  std::int64_t nextPosition = 1;
};

struct Row {
  std::string key;
  std::int64_t position;
  SaveEntry entry;
  Layout layout;
};

/// Reads every row of an open file, checking the file's structure, its marks, its schema and
/// each row's checksum. Returns an error text, or empty on success; *digest gets a digest of
/// the whole content. A file without any table is an empty store, unless backups of it exist
/// (then something emptied it).
std::string ReadRows(Sqlite::Database& db, std::vector<Row>& rows, std::uint32_t* digest, bool backupsExist);

/// Makes the tables of the newest layout in an open file, or brings an older file's tables up
/// to it; migrated is set when the file lacked checksums (every row must then be written again).
bool Prepare(Sqlite::Database& db, bool& migrated);

/// The writes of one transaction.
class Writer {
 public:
  explicit Writer(Sqlite::Database& db);
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  bool Ok() const;
  /// Removes key and, if it was stored one row per entry, its entries.
  bool Erase(std::string_view key);
  /// Writes the whole entry under key, choosing the record's layout by its size (layout says
  /// which one it got).
  bool WriteWhole(std::string_view key, std::int64_t position, const SaveEntry& entry, Layout& layout);
  /// Writes the entries `names` of a record stored one row per entry (layout.split): each
  /// present one its row, each absent one's row removed.
  bool WriteEntries(std::string_view key, const SaveRecord& record, const std::set<std::string, std::less<>>& names,
                    Layout& layout);

 private:
  struct Statements;
  bool WriteEntry(std::string_view key, std::string_view name, std::int64_t position, const SaveValue& value);
  std::unique_ptr<Statements> st_;
};

}  // namespace SaveTable
}  // namespace Engine
