#include "engine/storage/PreferenceStore.h"

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/app/Debug.h"
#include "engine/storage/Sqlite.h"
#include "engine/storage/StoreBackups.h"
#include "engine/storage/StoreFileChecks.h"
#include "engine/storage/StoreFiles.h"
#include "engine/storage/StoreOpen.h"
#include "engine/storage/StoreSchema.h"

namespace Engine {
namespace {

// Marks the file as ours ("TNSP"); user_version 1 is the layout with a checksum per row (files
// without one still load and gain the column at their first save).
constexpr int kApplicationId = 0x544E5350;

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The key's length goes in front as four bytes, lowest first, so the border between key and value
// is covered too: "ab" with "c" starts with 2, "a" with "bc" starts with 1.
std::uint32_t RowCrc(std::string_view key, std::string_view value) {
  std::string head;
  for (int i = 0; i < 4; ++i) head.push_back(static_cast<char>((key.size() >> (8 * i)) & 0xFFu));
  head.append(key);
  return StoreFiles::Crc32(value, StoreFiles::Crc32(head));
}

using StoreSchema::Damaged;
using StoreSchema::QueryInt;

// crc must stay last: for files of version 0 only the first two columns are compared.
constexpr StoreSchema::Column kColumns[] = {{"key", "TEXT", 1, 1}, {"value", "TEXT", 1, 0}, {"crc", "INTEGER", 0, 0}};

// Returns an empty string on success, else the reason. On failure out may already hold some
// entries, so callers must not use it then.
std::string ReadAll(Sqlite::Database& db, std::map<std::string, std::string, std::less<>>& out, std::uint32_t* digest,
                    bool backupsExist) {
  out.clear();
  if (digest) *digest = 0;
  if (std::string damage = StoreSchema::CheckIntegrity(db); !damage.empty()) return damage;
  const auto objects = QueryInt(db, "SELECT count(*) FROM sqlite_master");
  if (!objects) return db.Error();
  // A file without tables counts as a new, empty store, unless backups show that there was once
  // something in it.
  if (*objects == 0) return backupsExist ? Damaged(db, "the file holds no tables") : std::string();
  const auto id = QueryInt(db, "PRAGMA application_id");
  const auto version = QueryInt(db, "PRAGMA user_version");
  if (!id || !version) return db.Error();
  if (*id != kApplicationId) return Damaged(db, "not a preference store");
  if (*version < 0 || *version > 1) return Damaged(db, "unknown preference format version " + std::to_string(*version));
  const bool withCrc = *version == 1;
  if (!StoreSchema::TableMatches(db, "prefs", kColumns, withCrc ? 3 : 2))
    return Damaged(db, "its table of preferences is damaged");
  // The fixed order matters for the digest, which chains the rows one after another: equal
  // contents give an equal digest wherever the rows lie in the file.
  Sqlite::Statement st(
      db, withCrc ? "SELECT key, value, crc FROM prefs ORDER BY key" : "SELECT key, value FROM prefs ORDER BY key");
  if (!st.Ok()) return db.Error();
  int rc;
  while ((rc = st.Step()) == SQLITE_ROW) {
    if (st.ColumnType(0) != SQLITE_TEXT || st.ColumnType(1) != SQLITE_TEXT) return Damaged(db, "damaged entry");
    const std::string_view key = st.ColumnText(0), value = st.ColumnText(1);
    const std::uint32_t crc = RowCrc(key, value);
    // A NULL checksum is accepted and the row taken unchecked; any other value must be an integer
    // equal to the computed one.
    if (withCrc && st.ColumnType(2) != SQLITE_NULL &&
        (st.ColumnType(2) != SQLITE_INTEGER || st.ColumnInt(2) != static_cast<std::int64_t>(crc)))
      return Damaged(db, "an entry does not match its checksum");
    // Uses the computed checksum, not the stored one, so a file without the crc column gives the
    // same digest as one with it.
    if (digest) {
      const char bytes[4] = {static_cast<char>(crc), static_cast<char>(crc >> 8), static_cast<char>(crc >> 16),
                             static_cast<char>(crc >> 24)};
      *digest = StoreFiles::Crc32(std::string_view(bytes, 4), *digest);
    }
    if (!out.emplace(std::string(key), std::string(value)).second) return Damaged(db, "an entry appears twice");
  }
  // The loop also ends on a read error; only SQLITE_DONE means that every row was seen.
  return rc == SQLITE_DONE ? std::string() : db.Error();
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path, Clock clock)
    : path_(std::move(path)),
      clock_(clock ? std::move(clock) : Clock(SteadySeconds)),
      db_(std::make_unique<Sqlite::Database>()) {
  Read();
}

PreferenceStore::~PreferenceStore() {
  if (HasUnsavedChanges()) {
    db_->SetWaitForLocks(true);  // the last chance: wait for another program as long as a write may
    if (!Save() && !RefusesWrites(state_))
      Debug::LogError("the preference store " + path_ +
                      " could not take its last changes before closing: they are lost");
  }
  // Closing folds the log into the file (SQLite does it as the last connection closes).
  if (db_->IsOpen() && !RefusesWrites(state_)) db_->Checkpoint();
}

void PreferenceStore::Touch() {
  static std::uint64_t last = 0;  // process-wide: a reopened store never repeats a number
  revision_ = ++last;
}

void PreferenceStore::Read() {
  Touch();
  std::uint32_t digest = 0;
  StoreOpen::Plan plan;
  plan.kind = StoreKind::Preferences;
  plan.what = "preference store";
  plan.path = path_;
  plan.read = [&](Sqlite::Database& db) { return ReadAll(db, values_, &digest, !StoreBackups::List(path_).empty()); };
  plan.clear = [&] { values_.clear(); };
  plan.digest = [&]() -> std::optional<std::uint32_t> {
    if (values_.empty()) return std::nullopt;
    return digest;
  };
  const StoreOpen::Outcome outcome = StoreOpen::Load(*db_, plan);
  state_ = outcome.state;
  movedAside_ = outcome.movedAside;
  restoredFrom_ = outcome.restoredFrom;
}

PreferenceFileContents PreferenceStore::Inspect(const std::string& path) {
  PreferenceFileContents out;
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
  std::map<std::string, std::string, std::less<>> values;
  out.error = db.Open(copy.Path(), false) ? ReadAll(db, values, nullptr, false) : db.Error();
  out.ok = out.error.empty();
  if (out.ok) out.entries.assign(values.begin(), values.end());
  return out;
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// The pointer stays valid while other keys are added or removed, but ends when this key is
// deleted. SetString on the same key changes the text it points to.
const std::string* PreferenceStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = Find(key);
  return v ? *v : std::string(defaultValue);
}

void PreferenceStore::MarkDirty(std::string_view key) {
  Touch();
  dirty_.emplace(key);
  // Only the first change sets the time, so a steady stream of changes cannot keep pushing the
  // save back.
  if (!firstChange_) firstChange_ = clock_();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    // Setting an equal value is no change: no new revision and nothing to save.
    if (it->second == value) return;
    it->second.assign(value);
  } else {
    values_.emplace(std::string(key), std::string(value));
  }
  MarkDirty(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  // The key stays in dirty_ though it has left values_; Save reads that combination as a row to
  // delete.
  MarkDirty(key);
}

void PreferenceStore::DeleteAll() {
  Touch();
  values_.clear();
  // The pending keys are no longer needed, because cleared_ makes Save empty the table. Keys set
  // afterwards are noted again as usual.
  dirty_.clear();
  cleared_ = true;
  if (!firstChange_) firstChange_ = clock_();
}

bool PreferenceStore::OpenForWriting() {
  if (db_->IsOpen() && prepared_) return true;
  if (!db_->IsOpen()) {
    if (!StoreFiles::EnsureParentFolder(path_) || !db_->Open(path_, true)) {
      Debug::LogError("cannot open the preference store " + path_ + ": " + db_->Error());
      return false;
    }
  }
  // A store without the checksum column gains it here; every value is then written again.
  bool migrated = false;
  if (!StoreSchema::PrepareTable(*db_, "prefs", "key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, crc INTEGER",
                                 kApplicationId, 1, migrated)) {
    // Another program's lock: the connection stays, and a later save prepares it again.
    if (StoreOpen::EnterHeld(*db_, StoreKind::Preferences, "preference store", path_, state_)) return false;
    Debug::LogError("cannot prepare the preference store " + path_ + ": " + db_->Error());
    db_->Close();
    return false;
  }
  if (migrated) cleared_ = true;  // rewrites every value, now with its checksum
  prepared_ = true;
  return true;
}

bool PreferenceStore::Save() {
  if (!HasUnsavedChanges()) return true;
  if (RefusesWrites(state_)) {
    // Why was logged when the store was opened; the values stay in memory for this run.
    firstChange_.reset();  // do not retry every frame
    return false;
  }
  if (db_->IsOpen() && !StoreFiles::Exists(path_)) {
    // The file went away under the open connection: make a new one with every value.
    db_->Close();
    prepared_ = false;
    cleared_ = true;
  }
  if (!OpenForWriting()) {
    if (state_ == StoreState::Held)
      firstChange_ = clock_();  // try again a little later
    else
      firstChange_.reset();
    return false;
  }
  Sqlite::Transaction tx(*db_);
  Sqlite::Statement upsert(*db_, "INSERT OR REPLACE INTO prefs (key, value, crc) VALUES (?1, ?2, ?3)");
  Sqlite::Statement erase(*db_, "DELETE FROM prefs WHERE key = ?1");
  bool ok = tx.Begun() && upsert.Ok() && erase.Ok();
  if (ok && cleared_) {
    ok = db_->Exec("DELETE FROM prefs");
    // After a clear every remaining value is new to the file.
    for (const auto& [key, value] : values_) dirty_.insert(key);
  }
  for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
    auto v = values_.find(*it);
    if (v == values_.end()) {
      erase.BindText(1, *it);
      ok = erase.Run();
    } else {
      upsert.BindText(1, v->first);
      upsert.BindText(2, v->second);
      upsert.BindInt(3, RowCrc(v->first, v->second));
      ok = upsert.Run();
    }
  }
  if (ok) ok = tx.Commit();
  if (!ok) {
    if (StoreOpen::EnterHeld(*db_, StoreKind::Preferences, "preference store", path_, state_)) {
      firstChange_ = clock_();  // try again a little later, not every frame
      return false;
    }
    Debug::LogError("saving the preference store " + path_ + " failed: " + db_->Error());
    firstChange_.reset();
    return false;
  }
  dirty_.clear();
  cleared_ = false;
  firstChange_.reset();
  StoreOpen::LeaveHeld(*db_, "preference store", path_, state_);
  // Fold the log into the file at once: at rest the file holds every setting.
  db_->Checkpoint();
  return true;
}

void PreferenceStore::SaveIfDue() {
  if (!firstChange_) return;
  // With a first change at 10, a second at 11 does not matter: the save comes at 10 plus
  // kAutoSaveDelay. A clock reading of 3 saves at once.
  const double now = clock_();
  // A clock that went back (a reset test clock) must not hold a change back for ever.
  if (now < *firstChange_ || now - *firstChange_ >= kAutoSaveDelay) Save();
}

}  // namespace Engine
