#include "engine/storage/SaveFile.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/storage/SaveTable.h"
#include "engine/storage/Sqlite.h"
#include "engine/storage/StoreBackups.h"
#include "engine/storage/StoreFileChecks.h"
#include "engine/storage/StoreFiles.h"
#include "engine/storage/StoreOpen.h"

namespace Engine {

using SaveTable::Row;

SaveFile::SaveFile(std::string path) : path_(std::move(path)), db_(std::make_unique<Sqlite::Database>()) {}

// Destruction writes nothing, so pending changes need a WriteFile first. It is defined here
// because the header only declares Sqlite::Database, and unique_ptr needs the full type to delete
// it.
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
  plan.read = [&](Sqlite::Database& db) {
    return SaveTable::ReadRows(db, rows, &digest, !StoreBackups::List(path_).empty());
  };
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
    Slot& slot = slots_[row.key];
    slot.position = row.position;
    slot.entry = std::move(row.entry);
    slot.revision = NextRevision();
    slot.layout = std::move(row.layout);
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
  out.error = db.Open(copy.Path(), /*create=*/false) ? SaveTable::ReadRows(db, rows, nullptr, false) : db.Error();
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
  if (!SaveTable::Prepare(*db_, migrated)) {
    // Another program's lock: the connection stays, and a later write prepares it again.
    if (StoreOpen::EnterHeld(*db_, StoreKind::SaveFile, "save file", path_, state_)) return false;
    Debug::LogError("cannot prepare the save file " + path_ + ": " + db_->Error());
    db_->Close();
    prepared_ = false;
    return false;
  }
  if (migrated) MarkAllDirty();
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
    for (auto& [key, slot] : slots_) slot.layout = SaveTable::Layout{};  // the new file holds none of it
    MarkAllDirty();
  }
  if (existed && dirty_.empty()) return true;
  if (!OpenForWriting()) return false;

  Sqlite::Transaction tx(*db_);
  SaveTable::Writer writer(*db_);
  bool ok = tx.Begun() && writer.Ok();
  for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
    auto slot = slots_.find(*it);
    if (slot == slots_.end()) {
      ok = writer.Erase(*it);
      continue;
    }
    Slot& s = slot->second;
    const auto* record = std::get_if<SaveRecord>(&s.entry);
    if (!s.whole && s.layout.split && record) {
      ok = writer.WriteEntries(*it, *record, s.fields, s.layout);
    } else {
      ok = writer.WriteWhole(*it, s.position, s.entry, s.layout);
    }
  }
  if (ok) ok = tx.Commit();
  if (!ok) {
    // The transaction rolls back; the changes stay pending and the next write tries again,
    // each changed key whole (what the device holds of it is not known for sure).
    for (const auto& key : dirty_)
      if (auto slot = slots_.find(key); slot != slots_.end()) slot->second.whole = true;
    if (!StoreOpen::EnterHeld(*db_, StoreKind::SaveFile, "save file", path_, state_))
      Debug::LogError("writing the save file " + path_ + " failed: " + db_->Error());
    return false;
  }
  for (const auto& key : dirty_)
    if (auto slot = slots_.find(key); slot != slots_.end()) {
      slot->second.whole = false;
      slot->second.fields.clear();
    }
  dirty_.clear();
  StoreOpen::LeaveHeld(*db_, "save file", path_, state_);
  // Fold the log into the file at once: at rest the file holds everything, so a damaged or
  // lost log cannot silently take changes with it.
  db_->Checkpoint();
  return true;
}

bool SaveFile::KeyExists(std::string_view key) const { return slots_.find(key) != slots_.end(); }

void SaveFile::MarkAllDirty() {
  for (auto& [key, slot] : slots_) {
    slot.whole = true;
    dirty_.insert(key);
  }
}

void SaveFile::Put(std::string_view key, SaveEntry entry) {
  auto it = slots_.find(key);
  if (it == slots_.end()) {
    it = slots_.emplace(std::string(key), Slot{}).first;
    it->second.position = nextPosition_++;
  } else if (it->second.entry == entry) {
    it->second.revision = NextRevision();
    return;  // unchanged: nothing to write
  }
  it->second.entry = std::move(entry);
  it->second.revision = NextRevision();
  it->second.whole = true;
  dirty_.emplace(key);
}

SaveRecord* SaveFile::EditEntries(std::string_view key, std::string_view name) {
  auto it = slots_.find(key);
  if (it == slots_.end()) return nullptr;
  auto* record = std::get_if<SaveRecord>(&it->second.entry);
  if (!record) return nullptr;
  it->second.revision = NextRevision();
  it->second.fields.emplace(name);
  dirty_.emplace(key);
  return record;
}

bool SaveFile::SetEntry(std::string_view key, std::string_view name, SaveValue value) {
  auto it = slots_.find(key);
  const auto* current = it == slots_.end() ? nullptr : std::get_if<SaveRecord>(&it->second.entry);
  if (!current) return false;
  const SaveValue* old = current->Find(name);
  if (old && *old == value) {
    it->second.revision = NextRevision();
    return true;
  }
  // An entry new to the record goes last in it, so it gets a new row (and place) on the device.
  if (!old) it->second.layout.positions.erase(std::string(name));
  EditEntries(key, name)->Set(name, std::move(value));
  return true;
}

bool SaveFile::RemoveEntry(std::string_view key, std::string_view name) {
  auto it = slots_.find(key);
  const auto* current = it == slots_.end() ? nullptr : std::get_if<SaveRecord>(&it->second.entry);
  if (!current || !current->Contains(name)) return false;
  return EditEntries(key, name)->Remove(name);
}

void SaveFile::Save(std::string_view key, SaveRecord record) { Put(key, std::move(record)); }
void SaveFile::Save(std::string_view key, SaveValue value) { Put(key, std::move(value)); }

const SaveRecord* SaveFile::FindRecord(std::string_view key) const {
  auto it = slots_.find(key);
  // get_if gives nullptr when the slot holds a single value, so callers cannot tell that case from
  // an absent key.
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
  // The slot is gone, so this mark is what makes WriteFile erase the row; without it the key would
  // come back at the next ReadFile.
  dirty_.emplace(key);
  return true;
}

std::uint64_t SaveFile::NextRevision() {
  static std::uint64_t last = 0;  // process-wide: a new SaveFile never repeats a number
  // Counting starts at 1, which leaves 0 free for Revision to report an absent key.
  return ++last;
}

std::uint64_t SaveFile::Revision(std::string_view key) const {
  auto it = slots_.find(key);
  return it == slots_.end() ? 0 : it->second.revision;
}

// The map is sorted by key, so the order has to be rebuilt from the positions: "a" at 3 and "b" at
// 1 come out as "b", "a". Sorting pointers avoids moving the strings, and the slots do not change
// meanwhile, so the pointers stay valid.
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
