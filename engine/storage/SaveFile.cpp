#include "engine/storage/SaveFile.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/storage/SaveCodec.h"
#include "engine/storage/Sqlite.h"
#include "engine/storage/StoreBackups.h"
#include "engine/storage/StoreFileChecks.h"
#include "engine/storage/StoreFiles.h"
#include "engine/storage/StoreOpen.h"
#include "engine/storage/StoreSchema.h"

namespace Engine {
namespace {

// Marks the file as ours ("TNSF") and says which layout it has: 1 without, 2 with a checksum
// per row. Files of layout 1 still load and gain the checksum column at their first write.
constexpr int kApplicationId = 0x544E5346;
constexpr int kFormatVersion = 2;
// Kind column value of a record; single values use their SaveKind number.
constexpr int kRecordKind = 0;

struct Row {
  std::string key;
  std::int64_t position;
  SaveEntry entry;
};

using StoreSchema::Damaged;
using StoreSchema::QueryInt;

constexpr StoreSchema::Column kColumns[] = {{"key", "TEXT", 1, 1},
                                            {"position", "INTEGER", 1, 0},
                                            {"kind", "INTEGER", 1, 0},
                                            {"data", "BLOB", 1, 0},
                                            {"crc", "INTEGER", 0, 0}};

// The checksum of one row: every column that says what the row holds.
std::uint32_t RowCrc(std::string_view key, std::int64_t position, std::int64_t kind, std::string_view data) {
  std::string head;
  const auto put = [&head](std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) head.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
  };
  put(key.size(), 4);
  head.append(key);
  put(static_cast<std::uint64_t>(position), 8);
  put(static_cast<std::uint64_t>(kind), 8);
  return StoreFiles::Crc32(data, StoreFiles::Crc32(head));
}

// Reads every row of an open file, checking the file's structure, its marks, its schema and
// each row's checksum. Returns an error text, or empty on success; *digest gets a digest of
// the whole content. A file without any table is an empty store, unless backups of it exist
// (then something emptied it).
std::string ReadRows(Sqlite::Database& db, std::vector<Row>& rows, std::uint32_t* digest, bool backupsExist) {
  rows.clear();
  if (digest) *digest = 0;
  if (std::string damage = StoreSchema::CheckIntegrity(db); !damage.empty()) return damage;
  const auto objects = QueryInt(db, "SELECT count(*) FROM sqlite_master");
  if (!objects) return db.Error();
  if (*objects == 0) return backupsExist ? Damaged(db, "the file holds no tables") : std::string();

  const auto appId = QueryInt(db, "PRAGMA application_id");
  const auto version = QueryInt(db, "PRAGMA user_version");
  if (!appId || !version) return db.Error();
  if (*appId != kApplicationId) return Damaged(db, "not a save file");
  if (*version < 1 || *version > kFormatVersion)
    return Damaged(db, "unknown save format version " + std::to_string(*version));
  if (!StoreSchema::TableMatches(db, "entries", kColumns, *version >= 2 ? 5 : 4))
    return Damaged(db, "its table of entries is damaged");

  Sqlite::Statement st(db, *version >= 2 ? "SELECT key, position, kind, data, crc FROM entries ORDER BY position, key"
                                         : "SELECT key, position, kind, data FROM entries ORDER BY position, key");
  if (!st.Ok()) return db.Error();
  std::set<std::string, std::less<>> seen;
  int rc;
  while ((rc = st.Step()) == SQLITE_ROW) {
    if (st.ColumnType(0) != SQLITE_TEXT || st.ColumnType(1) != SQLITE_INTEGER || st.ColumnType(2) != SQLITE_INTEGER ||
        st.ColumnType(3) != SQLITE_BLOB)
      return Damaged(db, "damaged entry (wrong column types)");
    std::string key(st.ColumnText(0));
    const std::int64_t position = st.ColumnInt(1);
    const std::int64_t kind = st.ColumnInt(2);
    const std::string_view data = st.ColumnBlob(3);
    const std::uint32_t crc = RowCrc(key, position, kind, data);
    // Rows written before checksums existed have none; every other row must match its own.
    if (*version >= 2 && st.ColumnType(4) != SQLITE_NULL &&
        (st.ColumnType(4) != SQLITE_INTEGER || st.ColumnInt(4) != static_cast<std::int64_t>(crc)))
      return Damaged(db, "the entry \"" + key + "\" does not match its checksum");
    if (!seen.insert(key).second) return Damaged(db, "the entry \"" + key + "\" appears twice");
    if (digest) {
      const char bytes[4] = {static_cast<char>(crc), static_cast<char>(crc >> 8), static_cast<char>(crc >> 16),
                             static_cast<char>(crc >> 24)};
      *digest = StoreFiles::Crc32(std::string_view(bytes, 4), *digest);
    }
    if (kind == kRecordKind) {
      auto record = SaveCodec::DecodeRecord(data);
      if (!record) return Damaged(db, "damaged record \"" + key + "\"");
      rows.push_back({std::move(key), position, std::move(*record)});
    } else if (kind >= 1 && kind <= 7) {
      auto value = SaveCodec::DecodeValue(static_cast<SaveKind>(kind), data);
      if (!value) return Damaged(db, "damaged value \"" + key + "\"");
      rows.push_back({std::move(key), position, std::move(*value)});
    } else {
      return Damaged(db, "unknown kind " + std::to_string(kind) + " of \"" + key + "\"");
    }
  }
  if (rc != SQLITE_DONE) return db.Error();
  return {};
}

}  // namespace

SaveFile::SaveFile(std::string path) : path_(std::move(path)), db_(std::make_unique<Sqlite::Database>()) {}

SaveFile::~SaveFile() = default;

namespace {

std::unique_ptr<SaveFile>& DefaultInstance() {
  static std::unique_ptr<SaveFile> instance;
  return instance;
}

// While another program holds the file, the changes that wait are tried again twice a second.
void InstallRetry() {
  static int system = 0;
  if (system) return;
  system = FrameLoop::AddSystem(FramePhase::EndOfFrame, "save file retry", [] {
    static double last = 0;
    auto& instance = DefaultInstance();
    if (!instance || instance->State() != StoreState::Held) return;
    const double now = Time::RealtimeSinceStartup();
    if (now - last < 0.5 && now >= last) return;
    last = now;
    instance->WriteFile();
  });
}

}  // namespace

SaveFile& SaveFile::Default() {
  auto& instance = DefaultInstance();
  const std::string path = Application::PersistentDataPath() + "/" + kDefaultFileName;
  if (!instance || instance->Path() != path) {
    if (instance) instance->Close();
    instance = std::make_unique<SaveFile>(path);
    InstallRetry();
  }
  return *instance;
}

void SaveFile::CloseDefault() {
  if (auto& instance = DefaultInstance()) instance->Close();
}

void SaveFile::Close() {
  if (loaded_ && HasUnwrittenChanges() && !RefusesWrites(state_)) {
    db_->SetWaitForLocks(true);  // the last chance: wait for the other program as long as a write may
    if (!WriteFile())
      Debug::LogError("the save file " + path_ + " could not take the last " + std::to_string(dirty_.size()) +
                      " changes before closing: they are lost");
  }
  if (db_->IsOpen() && !RefusesWrites(state_)) db_->Checkpoint();
  db_->Close();
  prepared_ = false;
}

bool SaveFile::FileExists() const { return StoreFiles::Exists(path_); }

bool SaveFile::ReadFile() {
  db_->Close();
  prepared_ = false;
  slots_.clear();
  dirty_.clear();
  nextPosition_ = 1;
  loaded_ = true;
  state_ = StoreState::Ready;
  restoredFrom_.clear();

  std::vector<Row> rows;
  std::uint32_t digest = 0;
  StoreOpen::Plan plan;
  plan.kind = StoreKind::SaveFile;
  plan.what = "save file";
  plan.path = path_;
  plan.read = [&](Sqlite::Database& db) { return ReadRows(db, rows, &digest, !StoreBackups::List(path_).empty()); };
  plan.clear = [&] { rows.clear(); };
  plan.digest = [&]() -> std::optional<std::uint32_t> {
    if (rows.empty()) return std::nullopt;
    return digest;
  };
  const StoreOpen::Outcome outcome = StoreOpen::Load(*db_, plan);
  state_ = outcome.state;
  if (!outcome.movedAside.empty()) movedAside_ = outcome.movedAside;
  restoredFrom_ = outcome.restoredFrom;
  for (auto& row : rows) {
    nextPosition_ = std::max(nextPosition_, row.position + 1);
    slots_[row.key] = Slot{row.position, std::move(row.entry), NextRevision()};
  }
  return state_ == StoreState::Ready;
}

SaveFileContents SaveFile::Inspect(const std::string& path) {
  SaveFileContents out;
  if (!StoreFiles::Exists(path)) {
    out.error = StoreFiles::ExistsButNotAFile(path) ? "not a file" : "no such file";
    return out;
  }
  // The same checks of the files the game makes before it opens them.
  if (std::string damage = StoreFileChecks::Check(path); !damage.empty()) {
    out.error = damage;
    return out;
  }
  // Read a private copy: opening the file itself would fold its write-ahead log into it.
  StoreFiles::ScratchCopy copy(path);
  if (copy.Path().empty()) {
    out.error = copy.Error();
    return out;
  }
  Sqlite::Database db;
  std::vector<Row> rows;
  out.error = db.Open(copy.Path(), /*create=*/false) ? ReadRows(db, rows, nullptr, false) : db.Error();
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
  // A file of the layout without checksums gains their column here; its rows are then all
  // written again, with checksums.
  bool migrated = false;
  if (!StoreSchema::PrepareTable(*db_, "entries",
                                 "key TEXT PRIMARY KEY NOT NULL, position INTEGER NOT NULL, kind INTEGER NOT NULL, "
                                 "data BLOB NOT NULL, crc INTEGER",
                                 kApplicationId, kFormatVersion, migrated)) {
    // Another program's lock: the connection stays, and a later write prepares it again.
    if (StoreOpen::EnterHeld(*db_, StoreKind::SaveFile, "save file", path_, state_)) return false;
    Debug::LogError("cannot prepare the save file " + path_ + ": " + db_->Error());
    db_->Close();
    prepared_ = false;
    return false;
  }
  if (migrated)
    for (const auto& [key, slot] : slots_) dirty_.insert(key);
  prepared_ = true;
  return true;
}

bool SaveFile::WriteFile() {
  if (!loaded_) return false;
  // Why was logged when the file was read; the game goes on, keeping its changes in memory.
  if (RefusesWrites(state_)) return false;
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
  Sqlite::Statement upsert(
      *db_, "INSERT OR REPLACE INTO entries (key, position, kind, data, crc) VALUES (?1, ?2, ?3, ?4, ?5)");
  Sqlite::Statement erase(*db_, "DELETE FROM entries WHERE key = ?1");
  bool ok = tx.Begun() && upsert.Ok() && erase.Ok();
  for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
    auto slot = slots_.find(*it);
    if (slot == slots_.end()) {
      erase.BindText(1, *it);
      ok = erase.Run();
      continue;
    }
    int kind;
    std::string data;
    if (const auto* record = std::get_if<SaveRecord>(&slot->second.entry)) {
      kind = kRecordKind;
      data = SaveCodec::EncodeRecord(*record);
    } else {
      const auto& value = std::get<SaveValue>(slot->second.entry);
      kind = static_cast<int>(value.Kind());
      data = SaveCodec::EncodeValue(value);
    }
    upsert.BindText(1, *it);
    upsert.BindInt(2, slot->second.position);
    upsert.BindInt(3, kind);
    upsert.BindBlob(4, data);
    upsert.BindInt(5, RowCrc(*it, slot->second.position, kind, data));
    ok = upsert.Run();
  }
  if (ok) ok = tx.Commit();
  if (!ok) {
    // The transaction rolls back; the changes stay pending and the next write tries again.
    if (!StoreOpen::EnterHeld(*db_, StoreKind::SaveFile, "save file", path_, state_))
      Debug::LogError("writing the save file " + path_ + " failed: " + db_->Error());
    return false;
  }
  dirty_.clear();
  StoreOpen::LeaveHeld(*db_, "save file", path_, state_);
  // Fold the log into the file at once: at rest the file holds everything, so a damaged or
  // lost log cannot silently take changes with it.
  db_->Checkpoint();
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
