#include "engine/storage/PreferenceStore.h"

#include <chrono>

#include "engine/app/Debug.h"
#include "engine/storage/Sqlite.h"
#include "engine/storage/StoreFiles.h"

namespace Engine {
namespace {

// Marks the file as ours ("TNSP").
constexpr int kApplicationId = 0x544E5350;

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string ReadAll(Sqlite::Database& db, std::map<std::string, std::string, std::less<>>& out) {
  out.clear();
  {
    Sqlite::Statement check(db, "PRAGMA quick_check");
    if (!check.Ok() || check.Step() != SQLITE_ROW) return db.Error();
    if (check.ColumnText(0) != "ok") return "integrity check failed: " + std::string(check.ColumnText(0));
  }
  {
    Sqlite::Statement tables(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    if (!tables.Ok() || tables.Step() != SQLITE_ROW) return db.Error();
    if (tables.ColumnInt(0) == 0) return {};
  }
  {
    Sqlite::Statement id(db, "PRAGMA application_id");
    if (!id.Ok() || id.Step() != SQLITE_ROW) return db.Error();
    if (id.ColumnInt(0) != kApplicationId) return "not a preference store";
  }
  Sqlite::Statement st(db, "SELECT key, value FROM prefs");
  if (!st.Ok()) return db.Error();
  int rc;
  while ((rc = st.Step()) == SQLITE_ROW) {
    if (st.ColumnType(0) != SQLITE_TEXT || st.ColumnType(1) != SQLITE_TEXT) return "damaged entry";
    out.emplace(std::string(st.ColumnText(0)), std::string(st.ColumnText(1)));
  }
  return rc == SQLITE_DONE ? std::string() : db.Error();
}

bool OpenExisting(Sqlite::Database& db, const std::string& path) {
  return db.Open(path, false) || db.Open(path, false, true);
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path, Clock clock)
    : path_(std::move(path)),
      clock_(clock ? std::move(clock) : Clock(SteadySeconds)),
      db_(std::make_unique<Sqlite::Database>()) {
  Read();
}

PreferenceStore::~PreferenceStore() {
  if (HasUnsavedChanges()) Save();
}

void PreferenceStore::Touch() {
  static std::uint64_t last = 0;  // process-wide: a reopened store never repeats a number
  revision_ = ++last;
}

void PreferenceStore::Read() {
  Touch();
  if (!StoreFiles::Exists(path_)) return;
  std::string error = OpenExisting(*db_, path_) ? ReadAll(*db_, values_) : db_->Error();
  if (error.empty()) return;
  values_.clear();
  db_->Close();
  movedAside_ = StoreFiles::MoveAside(path_, error);
  blocked_ = movedAside_.empty();
}

PreferenceFileContents PreferenceStore::Inspect(const std::string& path) {
  PreferenceFileContents out;
  if (!StoreFiles::Exists(path)) {
    out.error = "no such file";
    return out;
  }
  Sqlite::Database db;
  std::map<std::string, std::string, std::less<>> values;
  out.error = OpenExisting(db, path) ? ReadAll(db, values) : db.Error();
  out.ok = out.error.empty();
  if (out.ok) out.entries.assign(values.begin(), values.end());
  return out;
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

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
  if (!firstChange_) firstChange_ = clock_();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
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
  MarkDirty(key);
}

void PreferenceStore::DeleteAll() {
  Touch();
  values_.clear();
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
  if (!db_->Exec("PRAGMA journal_mode = WAL") || !db_->Exec("PRAGMA synchronous = FULL") ||
      !db_->Exec("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                 "value TEXT NOT NULL); PRAGMA application_id = 1414419280; COMMIT")) {
    Debug::LogError("cannot prepare the preference store " + path_ + ": " + db_->Error());
    if (!sqlite3_get_autocommit(db_->Handle())) db_->Exec("ROLLBACK");
    db_->Close();
    return false;
  }
  static_assert(kApplicationId == 1414419280, "keep the pragma above in step");
  prepared_ = true;
  return true;
}

bool PreferenceStore::Save() {
  if (!HasUnsavedChanges()) return true;
  if (blocked_) {
    Debug::LogError("the preference store " + path_ + " is unreadable and could not be moved aside; not writing");
    firstChange_.reset();  // do not retry every frame; the next change or Save tries again
    return false;
  }
  if (db_->IsOpen() && !StoreFiles::Exists(path_)) {
    // The file went away under the open connection: make a new one with every value.
    db_->Close();
    prepared_ = false;
    cleared_ = true;
  }
  if (!OpenForWriting()) {
    firstChange_.reset();
    return false;
  }
  Sqlite::Transaction tx(*db_);
  Sqlite::Statement upsert(*db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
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
      ok = upsert.Run();
    }
  }
  if (ok) ok = tx.Commit();
  if (!ok) {
    Debug::LogError("saving the preference store " + path_ + " failed: " + db_->Error());
    firstChange_.reset();
    return false;
  }
  dirty_.clear();
  cleared_ = false;
  firstChange_.reset();
  return true;
}

void PreferenceStore::SaveIfDue() {
  if (!firstChange_) return;
  const double now = clock_();
  // A clock that went back (a reset test clock) must not hold a change back for ever.
  if (now < *firstChange_ || now - *firstChange_ >= kAutoSaveDelay) Save();
}

}  // namespace Engine
