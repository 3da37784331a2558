#include "engine/storage/SaveFile.h"

#include <algorithm>
#include <tuple>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/storage/SaveCodec.h"
#include "engine/storage/Sqlite.h"
#include "engine/storage/StoreFiles.h"

namespace Engine {
namespace {

// Marks the file as ours ("TNSF") and says which layout it has.
constexpr int kApplicationId = 0x544E5346;
constexpr int kFormatVersion = 1;
// Kind column value of a record; single values use their SaveKind number.
constexpr int kRecordKind = 0;

struct Row {
  std::string key;
  std::int64_t position;
  SaveEntry entry;
};

std::optional<std::int64_t> PragmaInt(Sqlite::Database& db, const char* sql) {
  Sqlite::Statement st(db, sql);
  if (!st.Ok() || st.Step() != SQLITE_ROW) return std::nullopt;
  return st.ColumnInt(0);
}

// Reads every row of an open file. Returns an error text, or empty on success.
std::string ReadRows(Sqlite::Database& db, std::vector<Row>& rows) {
  rows.clear();
  {
    Sqlite::Statement check(db, "PRAGMA quick_check");
    if (!check.Ok()) return db.Error();
    const int rc = check.Step();
    if (rc != SQLITE_ROW) return db.Error();
    if (check.ColumnText(0) != "ok") return "integrity check failed: " + std::string(check.ColumnText(0));
  }
  const auto tables = PragmaInt(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
  if (!tables) return db.Error();
  if (*tables == 0) return {};  // an empty database (e.g. a zero-length file): an empty store

  const auto appId = PragmaInt(db, "PRAGMA application_id");
  const auto version = PragmaInt(db, "PRAGMA user_version");
  if (!appId || !version) return db.Error();
  if (*appId != kApplicationId) return "not a save file";
  if (*version != kFormatVersion) return "unknown save format version " + std::to_string(*version);

  Sqlite::Statement st(db, "SELECT key, position, kind, data FROM entries ORDER BY position, key");
  if (!st.Ok()) return db.Error();
  int rc;
  while ((rc = st.Step()) == SQLITE_ROW) {
    if (st.ColumnType(0) != SQLITE_TEXT || st.ColumnType(1) != SQLITE_INTEGER || st.ColumnType(2) != SQLITE_INTEGER ||
        st.ColumnType(3) != SQLITE_BLOB)
      return "damaged entry (wrong column types)";
    std::string key(st.ColumnText(0));
    const std::int64_t kind = st.ColumnInt(2);
    const std::string_view data = st.ColumnBlob(3);
    if (kind == kRecordKind) {
      auto record = SaveCodec::DecodeRecord(data);
      if (!record) return "damaged record \"" + key + "\"";
      rows.push_back({std::move(key), st.ColumnInt(1), std::move(*record)});
    } else if (kind >= 1 && kind <= 7) {
      auto value = SaveCodec::DecodeValue(static_cast<SaveKind>(kind), data);
      if (!value) return "damaged value \"" + key + "\"";
      rows.push_back({std::move(key), st.ColumnInt(1), std::move(*value)});
    } else {
      return "unknown kind " + std::to_string(kind) + " of \"" + key + "\"";
    }
  }
  if (rc != SQLITE_DONE) return db.Error();
  return {};
}

// Opens an existing file for reading without creating anything. Read-write when allowed, so
// a write-ahead log left by a killed process can be replayed; read-only otherwise.
bool OpenExisting(Sqlite::Database& db, const std::string& path) {
  return db.Open(path, /*create=*/false) || db.Open(path, /*create=*/false, /*readOnly=*/true);
}

}  // namespace

SaveFile::SaveFile(std::string path) : path_(std::move(path)), db_(std::make_unique<Sqlite::Database>()) {}

SaveFile::~SaveFile() = default;

SaveFile& SaveFile::Default() {
  static std::unique_ptr<SaveFile> instance;
  const std::string path = Application::PersistentDataPath() + "/" + kDefaultFileName;
  if (!instance || instance->Path() != path) {
    if (instance && instance->IsLoaded() && instance->HasUnwrittenChanges()) instance->WriteFile();
    instance = std::make_unique<SaveFile>(path);
  }
  return *instance;
}

bool SaveFile::FileExists() const { return StoreFiles::Exists(path_); }

bool SaveFile::ReadFile() {
  db_->Close();
  prepared_ = false;
  slots_.clear();
  dirty_.clear();
  nextPosition_ = 1;
  loaded_ = true;
  blocked_ = false;
  if (!StoreFiles::Exists(path_)) return true;

  std::vector<Row> rows;
  std::string error;
  if (!OpenExisting(*db_, path_))
    error = db_->Error();
  else
    error = ReadRows(*db_, rows);
  if (error.empty()) {
    for (auto& row : rows) {
      nextPosition_ = std::max(nextPosition_, row.position + 1);
      slots_[row.key] = Slot{row.position, std::move(row.entry), NextRevision()};
    }
    return true;
  }

  db_->Close();
  movedAside_ = StoreFiles::MoveAside(path_, error);
  blocked_ = movedAside_.empty();
  return false;
}

SaveFileContents SaveFile::Inspect(const std::string& path) {
  SaveFileContents out;
  if (!StoreFiles::Exists(path)) {
    out.error = "no such file";
    return out;
  }
  Sqlite::Database db;
  std::vector<Row> rows;
  out.error = OpenExisting(db, path) ? ReadRows(db, rows) : db.Error();
  out.ok = out.error.empty();
  if (out.ok)
    for (auto& row : rows) out.entries.emplace_back(std::move(row.key), std::move(row.entry));
  return out;
}

bool SaveFile::OpenForWriting() {
  if (db_->IsOpen() && prepared_) return true;
  if (!db_->IsOpen()) {
    if (!StoreFiles::EnsureParentFolder(path_)) {
      Debug::LogError("cannot create the folder of the save file " + path_);
      return false;
    }
    if (!db_->Open(path_, /*create=*/true)) {
      Debug::LogError("cannot open the save file " + path_ + ": " + db_->Error());
      return false;
    }
  }
  // FULL: a committed write survives a power cut, not only a killed process. The table and the
  // header marks are made in one transaction, so a kill during creation leaves no half-made file.
  if (!db_->Exec("PRAGMA journal_mode = WAL") || !db_->Exec("PRAGMA synchronous = FULL") ||
      !db_->Exec("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, "
                 "position INTEGER NOT NULL, kind INTEGER NOT NULL, data BLOB NOT NULL); "
                 "PRAGMA application_id = 1414419270; PRAGMA user_version = 1; COMMIT")) {
    Debug::LogError("cannot prepare the save file " + path_ + ": " + db_->Error());
    if (!sqlite3_get_autocommit(db_->Handle())) db_->Exec("ROLLBACK");
    db_->Close();
    prepared_ = false;
    return false;
  }
  static_assert(kApplicationId == 1414419270 && kFormatVersion == 1, "keep the pragmas above in step");
  prepared_ = true;
  return true;
}

bool SaveFile::WriteFile() {
  if (!loaded_) return false;
  if (blocked_) {
    Debug::LogError("the save file " + path_ + " is unreadable and could not be moved aside; not writing over it");
    return false;
  }
  const bool existed = StoreFiles::Exists(path_);
  if (!existed && db_->IsOpen()) {
    // The file went away under an open connection (deleted by hand, a cleaner): writing through
    // that connection would reach no file. Start a new file holding the whole memory copy.
    Debug::LogWarning("the save file " + path_ + " disappeared; writing it again in full");
    db_->Close();
    prepared_ = false;
    for (const auto& [key, slot] : slots_) dirty_.insert(key);
  }
  if (existed && dirty_.empty()) return true;
  if (!OpenForWriting()) return false;

  Sqlite::Transaction tx(*db_);
  Sqlite::Statement upsert(*db_, "INSERT OR REPLACE INTO entries (key, position, kind, data) VALUES (?1, ?2, ?3, ?4)");
  Sqlite::Statement erase(*db_, "DELETE FROM entries WHERE key = ?1");
  bool ok = tx.Begun() && upsert.Ok() && erase.Ok();
  for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
    auto slot = slots_.find(*it);
    if (slot == slots_.end()) {
      erase.BindText(1, *it);
      ok = erase.Run();
      continue;
    }
    upsert.BindText(1, *it);
    upsert.BindInt(2, slot->second.position);
    if (const auto* record = std::get_if<SaveRecord>(&slot->second.entry)) {
      upsert.BindInt(3, kRecordKind);
      upsert.BindBlob(4, SaveCodec::EncodeRecord(*record));
    } else {
      const auto& value = std::get<SaveValue>(slot->second.entry);
      upsert.BindInt(3, static_cast<int>(value.Kind()));
      upsert.BindBlob(4, SaveCodec::EncodeValue(value));
    }
    ok = upsert.Run();
  }
  if (ok) ok = tx.Commit();
  if (!ok) {
    // The transaction rolls back; the changes stay pending and the next write tries again.
    Debug::LogError("writing the save file " + path_ + " failed: " + db_->Error());
    return false;
  }
  dirty_.clear();
  return true;
}

bool SaveFile::KeyExists(std::string_view key) const { return slots_.find(key) != slots_.end(); }

void SaveFile::Put(std::string_view key, SaveEntry entry) {
  auto it = slots_.find(key);
  if (it == slots_.end()) {
    slots_.emplace(std::string(key), Slot{nextPosition_++, std::move(entry), NextRevision()});
  } else {
    it->second.revision = NextRevision();
    if (it->second.entry == entry) return;  // unchanged: nothing to write
    it->second.entry = std::move(entry);
  }
  dirty_.emplace(key);
}

void SaveFile::Save(std::string_view key, SaveRecord record) { Put(key, std::move(record)); }
void SaveFile::Save(std::string_view key, SaveValue value) { Put(key, std::move(value)); }

const SaveRecord* SaveFile::FindRecord(std::string_view key) const {
  auto it = slots_.find(key);
  return it == slots_.end() ? nullptr : std::get_if<SaveRecord>(&it->second.entry);
}

std::optional<SaveRecord> SaveFile::Load(std::string_view key) const {
  const SaveRecord* r = FindRecord(key);
  return r ? std::optional<SaveRecord>(*r) : std::nullopt;
}

std::optional<SaveValue> SaveFile::LoadValue(std::string_view key) const {
  auto it = slots_.find(key);
  if (it == slots_.end()) return std::nullopt;
  const auto* v = std::get_if<SaveValue>(&it->second.entry);
  return v ? std::optional<SaveValue>(*v) : std::nullopt;
}

bool SaveFile::DeleteKey(std::string_view key) {
  auto it = slots_.find(key);
  if (it == slots_.end()) return false;
  slots_.erase(it);
  dirty_.emplace(key);
  return true;
}

std::uint64_t SaveFile::NextRevision() {
  static std::uint64_t last = 0;  // process-wide: a new SaveFile never repeats a number
  return ++last;
}

SaveRecord* SaveFile::EditRecord(std::string_view key) {
  auto it = slots_.find(key);
  if (it == slots_.end()) return nullptr;
  auto* record = std::get_if<SaveRecord>(&it->second.entry);
  if (!record) return nullptr;
  it->second.revision = NextRevision();
  dirty_.emplace(key);
  return record;
}

std::uint64_t SaveFile::Revision(std::string_view key) const {
  auto it = slots_.find(key);
  return it == slots_.end() ? 0 : it->second.revision;
}

std::vector<std::string> SaveFile::Keys() const {
  std::vector<std::pair<std::int64_t, const std::string*>> order;
  order.reserve(slots_.size());
  for (const auto& [key, slot] : slots_) order.emplace_back(slot.position, &key);
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> keys;
  keys.reserve(order.size());
  for (const auto& [pos, key] : order) keys.push_back(*key);
  return keys;
}

}  // namespace Engine
