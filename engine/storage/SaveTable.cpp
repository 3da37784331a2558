/*
 * Loads the save database into rows in memory and writes changed entries back. ReadRows checks the
 * file, reads "entries" in order of position and notes its marker rows; ReadFields then fills the
 * records behind those markers from "fields". A Writer goes the other way, replacing a whole key
 * or single entries of a split record, and keeps the caller's Layout in step with the stored
 * positions. Prepare has to run before a Writer is made, since the Writer's statements are
 * compiled against both tables at once. Reading and writing share the checksum functions, so a
 * change to what they cover makes existing rows fail their check.
 */
#include "engine/storage/SaveTable.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "engine/storage/SaveCodec.h"
#include "engine/storage/Sqlite.h"
#include "engine/storage/StoreFiles.h"
#include "engine/storage/StoreSchema.h"

namespace Engine::SaveTable {
namespace {

// Marks the file as ours ("TNSF") and says which layout it has.
constexpr int kApplicationId = 0x544E5346;
constexpr int kFormatVersion = 3;
// Kind column value of a record encoded whole, and of the marker row of a record kept one row
// per entry; single values use their SaveKind number (1 to 7).
constexpr int kRecordKind = 0;
// Stands just above the SaveKind numbers so that the kind column alone tells a marker from a
// value; a new SaveKind must not take 8.
constexpr int kSplitRecordKind = 8;

using StoreSchema::Damaged;
using StoreSchema::QueryInt;

// These must agree with the column text in Prepare. The checksum stays last because a layout 1
// table lacks it and is compared with the first four columns only.
constexpr StoreSchema::Column kColumns[] = {{"key", "TEXT", 1, 1},
                                            {"position", "INTEGER", 1, 0},
                                            {"kind", "INTEGER", 1, 0},
                                            {"data", "BLOB", 1, 0},
                                            {"crc", "INTEGER", 0, 0}};
constexpr StoreSchema::Column kFieldColumns[] = {{"owner", "TEXT", 1, 1},       {"name", "TEXT", 1, 2},
                                                 {"position", "INTEGER", 1, 0}, {"kind", "INTEGER", 1, 0},
                                                 {"data", "BLOB", 1, 0},        {"crc", "INTEGER", 1, 0}};
// The primary key lets an upsert replace the row of one entry, and keeps the rows of one owner
// together for deletion.
constexpr const char* kFieldsTable =
    "CREATE TABLE IF NOT EXISTS fields (owner TEXT NOT NULL, name TEXT NOT NULL, position INTEGER NOT NULL, "
    "kind INTEGER NOT NULL, data BLOB NOT NULL, crc INTEGER NOT NULL, PRIMARY KEY (owner, name)) WITHOUT ROWID";

// Lowest byte first on every machine: 258 in 4 bytes gives 2, 1, 0, 0.
void PutNumber(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

// The checksum of one row of "entries": every column that says what the row holds.
std::uint32_t RowCrc(std::string_view key, std::int64_t position, std::int64_t kind, std::string_view data) {
  // The length in front marks where the key ends. The blob is checksummed last, carrying on from
  // the head, so it need not be copied.
  std::string head;
  PutNumber(head, key.size(), 4);
  head.append(key);
  PutNumber(head, static_cast<std::uint64_t>(position), 8);
  PutNumber(head, static_cast<std::uint64_t>(kind), 8);
  return StoreFiles::Crc32(data, StoreFiles::Crc32(head));
}

// The checksum of one row of "fields".
std::uint32_t FieldCrc(std::string_view owner, std::string_view name, std::int64_t position, std::int64_t kind,
                       std::string_view data) {
  // Both lengths are needed: without them owner "ab" with name "c" would give the same bytes as
  // owner "a" with name "bc".
  std::string head;
  PutNumber(head, owner.size(), 4);
  head.append(owner);
  PutNumber(head, name.size(), 4);
  head.append(name);
  PutNumber(head, static_cast<std::uint64_t>(position), 8);
  PutNumber(head, static_cast<std::uint64_t>(kind), 8);
  return StoreFiles::Crc32(data, StoreFiles::Crc32(head));
}

// Chains the row checksums, so the digest depends on the order of the rows as well as their
// content. A null digest means the caller wants none.
void AddToDigest(std::uint32_t* digest, std::uint32_t crc) {
  if (!digest) return;
  const char bytes[4] = {static_cast<char>(crc), static_cast<char>(crc >> 8), static_cast<char>(crc >> 16),
                         static_cast<char>(crc >> 24)};
  *digest = StoreFiles::Crc32(std::string_view(bytes, 4), *digest);
}

// The entries of the records kept one row per entry, put into their rows (by row index).
std::string ReadFields(Sqlite::Database& db, std::vector<Row>& rows,
                       const std::unordered_map<std::string, std::size_t>& split, std::uint32_t* digest) {
  // A record appends new keys at its end, so reading by position within each owner restores the
  // stored order.
  Sqlite::Statement st(db, "SELECT owner, name, position, kind, data, crc FROM fields ORDER BY owner, position");
  if (!st.Ok()) return db.Error();
  int rc;
  while ((rc = st.Step()) == SQLITE_ROW) {
    if (st.ColumnType(0) != SQLITE_TEXT || st.ColumnType(1) != SQLITE_TEXT || st.ColumnType(2) != SQLITE_INTEGER ||
        st.ColumnType(3) != SQLITE_INTEGER || st.ColumnType(4) != SQLITE_BLOB || st.ColumnType(5) != SQLITE_INTEGER)
      return Damaged(db, "damaged entry of a list (wrong column types)");
    const std::string owner(st.ColumnText(0));
    std::string name(st.ColumnText(1));
    const std::int64_t position = st.ColumnInt(2), kind = st.ColumnInt(3);
    const std::string_view data = st.ColumnBlob(4);
    const std::uint32_t crc = FieldCrc(owner, name, position, kind, data);
    if (st.ColumnInt(5) != static_cast<std::int64_t>(crc))
      return Damaged(db, "the entry \"" + name + "\" of \"" + owner + "\" does not match its checksum");
    auto at = split.find(owner);
    // Only keys with a marker row are in split, so an entry whose owner is missing or stored whole
    // is refused.
    if (at == split.end()) return Damaged(db, "the entry \"" + name + "\" belongs to no record \"" + owner + "\"");
    if (kind < 1 || kind > 7) return Damaged(db, "unknown kind " + std::to_string(kind) + " in \"" + owner + "\"");
    auto value = SaveCodec::DecodeValue(static_cast<SaveKind>(kind), data);
    if (!value) return Damaged(db, "damaged entry \"" + name + "\" of \"" + owner + "\"");
    AddToDigest(digest, crc);
    Row& row = rows[at->second];
    std::get<SaveRecord>(row.entry).Set(name, std::move(*value));
    // Ends one past the highest position in use: rows at 1, 2 and 5 give 6, so the next new entry
    // sorts after them all.
    row.layout.nextPosition = std::max(row.layout.nextPosition, position + 1);
    row.layout.positions.emplace(std::move(name), position);
  }
  return rc == SQLITE_DONE ? std::string() : db.Error();
}

}  // namespace

// Checks run from the file as a whole down to single rows, and the first failure ends the read.
// After an error rows and *digest may hold part of the content, so the caller must not use them.
std::string ReadRows(Sqlite::Database& db, std::vector<Row>& rows, std::uint32_t* digest, bool backupsExist) {
  rows.clear();
  if (digest) *digest = 0;
  if (std::string damage = StoreSchema::CheckIntegrity(db); !damage.empty()) return damage;
  const auto objects = QueryInt(db, "SELECT count(*) FROM sqlite_master");
  if (!objects) return db.Error();
  // SQLite opens a file of zero bytes as a valid empty database, so only the backups can tell a
  // new store from an emptied one.
  if (*objects == 0) return backupsExist ? Damaged(db, "the file holds no tables") : std::string();

  const auto appId = QueryInt(db, "PRAGMA application_id");
  const auto version = QueryInt(db, "PRAGMA user_version");
  if (!appId || !version) return db.Error();
  if (*appId != kApplicationId) return Damaged(db, "not a save file");
  if (*version < 1 || *version > kFormatVersion)
    return Damaged(db, "unknown save format version " + std::to_string(*version));
  const bool withFields = *version >= 3;
  if (!StoreSchema::TableMatches(db, "entries", kColumns, *version >= 2 ? 5 : 4, withFields ? 1 : 0) ||
      (withFields && !StoreSchema::ColumnsMatch(db, "fields", kFieldColumns, std::size(kFieldColumns))))
    return Damaged(db, "its table of entries is damaged");

  // A layout 1 table has no crc column, and naming it would make the statement fail to compile.
  // The key settles the order of equal positions.
  Sqlite::Statement st(db, *version >= 2 ? "SELECT key, position, kind, data, crc FROM entries ORDER BY position, key"
                                         : "SELECT key, position, kind, data FROM entries ORDER BY position, key");
  if (!st.Ok()) return db.Error();
  std::unordered_set<std::string> seen;
  std::unordered_map<std::string, std::size_t> split;  // key -> its row
  int rc;
  while ((rc = st.Step()) == SQLITE_ROW) {
    if (st.ColumnType(0) != SQLITE_TEXT || st.ColumnType(1) != SQLITE_INTEGER || st.ColumnType(2) != SQLITE_INTEGER ||
        st.ColumnType(3) != SQLITE_BLOB)
      return Damaged(db, "damaged entry (wrong column types)");
    std::string key(st.ColumnText(0));
    const std::int64_t position = st.ColumnInt(1);
    const std::int64_t kind = st.ColumnInt(2);
    const std::string_view data = st.ColumnBlob(3);
    // Worked out even for rows that store no checksum, because the digest needs it.
    const std::uint32_t crc = RowCrc(key, position, kind, data);
    // Rows written before checksums existed have none; every other row must match its own.
    if (*version >= 2 && st.ColumnType(4) != SQLITE_NULL &&
        (st.ColumnType(4) != SQLITE_INTEGER || st.ColumnInt(4) != static_cast<std::int64_t>(crc)))
      return Damaged(db, "the entry \"" + key + "\" does not match its checksum");
    if (!seen.insert(key).second) return Damaged(db, "the entry \"" + key + "\" appears twice");
    AddToDigest(digest, crc);
    if (kind == kRecordKind) {
      auto record = SaveCodec::DecodeRecord(data);
      if (!record) return Damaged(db, "damaged record \"" + key + "\"");
      rows.push_back({std::move(key), position, std::move(*record), {}});
    } else if (kind == kSplitRecordKind && withFields && data.empty()) {
      // Keeps the index the row is about to get, not a pointer, since rows may move as it grows.
      // The key is copied here because the next line moves it away.
      split.emplace(key, rows.size());
      rows.push_back({std::move(key), position, SaveRecord(), {}});
      rows.back().layout.split = true;
    } else if (kind >= 1 && kind <= 7) {
      auto value = SaveCodec::DecodeValue(static_cast<SaveKind>(kind), data);
      if (!value) return Damaged(db, "damaged value \"" + key + "\"");
      rows.push_back({std::move(key), position, std::move(*value), {}});
    } else {
      return Damaged(db, "unknown kind " + std::to_string(kind) + " of \"" + key + "\"");
    }
  }
  if (rc != SQLITE_DONE) return db.Error();
  // Has to wait until the loop above is done, when split knows every marker row.
  return withFields ? ReadFields(db, rows, split, digest) : std::string();
}

// Here crc may be NULL, unlike in "fields", because rows brought over from layout 1 have no
// checksum until they are written again.
bool Prepare(Sqlite::Database& db, bool& migrated) {
  return StoreSchema::PrepareTable(db, "entries",
                                   "key TEXT PRIMARY KEY NOT NULL, position INTEGER NOT NULL, kind INTEGER NOT NULL, "
                                   "data BLOB NOT NULL, crc INTEGER",
                                   kApplicationId, kFormatVersion, migrated, kFieldsTable);
}

struct Writer::Statements {
  explicit Statements(Sqlite::Database& db)
      : upsert(db, "INSERT OR REPLACE INTO entries (key, position, kind, data, crc) VALUES (?1, ?2, ?3, ?4, ?5)"),
        erase(db, "DELETE FROM entries WHERE key = ?1"),
        eraseFields(db, "DELETE FROM fields WHERE owner = ?1"),
        upsertField(db,
                    "INSERT OR REPLACE INTO fields (owner, name, position, kind, data, crc) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
        eraseField(db, "DELETE FROM fields WHERE owner = ?1 AND name = ?2") {}
  Sqlite::Statement upsert, erase, eraseFields, upsertField, eraseField;
};

Writer::Writer(Sqlite::Database& db) : st_(std::make_unique<Statements>(db)) {}
// Defined here, where Statements is complete, as the unique_ptr needs that to delete it.
Writer::~Writer() = default;

// The constructor cannot report a statement that failed to compile, so callers ask here before the
// first write.
bool Writer::Ok() const {
  return st_->upsert.Ok() && st_->erase.Ok() && st_->eraseFields.Ok() && st_->upsertField.Ok() && st_->eraseField.Ok();
}

// Both deletes are needed: entries left without their marker row would make ReadFields refuse the
// file. For a key stored whole the second matches nothing and still succeeds.
bool Writer::Erase(std::string_view key) {
  st_->erase.BindText(1, key);
  st_->eraseFields.BindText(1, key);
  return st_->erase.Run() && st_->eraseFields.Run();
}

bool Writer::WriteEntry(std::string_view key, std::string_view name, std::int64_t position, const SaveValue& value) {
  const std::string data = SaveCodec::EncodeValue(value);
  const auto kind = static_cast<std::int64_t>(value.Kind());
  Sqlite::Statement& st = st_->upsertField;
  st.BindText(1, key);
  st.BindText(2, name);
  st.BindInt(3, position);
  st.BindInt(4, kind);
  st.BindBlob(5, data);
  st.BindInt(6, FieldCrc(key, name, position, kind, data));
  return st.Run();
}

// Clears old entry rows, writes the row in "entries", then the entry rows if the record is split.
// A false return can leave the tables and layout half changed, so the transaction must not be
// committed.
bool Writer::WriteWhole(std::string_view key, std::int64_t position, const SaveEntry& entry, Layout& layout) {
  const auto* record = std::get_if<SaveRecord>(&entry);
  // Rows of entries the key had (as a long list, perhaps before it was deleted and saved again)
  // go before it is written again.
  st_->eraseFields.BindText(1, key);
  if (!st_->eraseFields.Run()) return false;
  // The old entry rows are gone, so their positions are forgotten and numbering starts again at 1.
  layout = Layout{};
  int kind;
  std::string data;
  // A record of 128 entries is still encoded whole; one of 129 is split. The marker's data stays
  // empty, which ReadRows demands of it.
  if (record && record->Count() > kSplitAbove) {
    kind = kSplitRecordKind;
    layout.split = true;
  } else if (record) {
    kind = kRecordKind;
    data = SaveCodec::EncodeRecord(*record);
  } else {
    const auto& value = std::get<SaveValue>(entry);
    kind = static_cast<int>(value.Kind());
    data = SaveCodec::EncodeValue(value);
  }
  Sqlite::Statement& st = st_->upsert;
  st.BindText(1, key);
  st.BindInt(2, position);
  st.BindInt(3, kind);
  st.BindBlob(4, data);
  st.BindInt(5, RowCrc(key, position, kind, data));
  if (!st.Run()) return false;
  if (!layout.split) return true;
  for (const auto& [name, value] : *record) {
    const std::int64_t at = layout.nextPosition++;
    layout.positions.emplace(name, at);
    if (!WriteEntry(key, name, at, value)) return false;
  }
  return true;
}

// Leaves the marker row alone, so a record that shrinks to 128 entries or fewer stays split until
// WriteWhole writes it again.
bool Writer::WriteEntries(std::string_view key, const SaveRecord& record,
                          const std::set<std::string, std::less<>>& names, Layout& layout) {
  for (const std::string& name : names) {
    const SaveValue* value = record.Find(name);
    auto at = layout.positions.find(name);
    if (!value) {
      // Removed (perhaps after being added again since the last write): its row goes, if any.
      if (at != layout.positions.end()) layout.positions.erase(at);
      // Runs even when no position was known; deleting a row that does not exist counts as
      // success.
      st_->eraseField.BindText(1, key);
      st_->eraseField.BindText(2, name);
      if (!st_->eraseField.Run()) return false;
      continue;
    }
    // A known entry keeps its position, so its row is replaced in place. With nextPosition at 131,
    // a new entry gets 131 and the counter moves to 132.
    if (at == layout.positions.end()) at = layout.positions.emplace(name, layout.nextPosition++).first;
    if (!WriteEntry(key, name, at->second, *value)) return false;
  }
  return true;
}

}  // namespace Engine::SaveTable
