#pragma once
// The per-application preference store: strings by key, kept in memory and persisted to one
// SQLite file by the store itself. Changes are written together, in one transaction, when
// Save is called, when the application pauses or quits (see Preferences), and a short while
// after a change (SaveIfDue), so a crash loses at most that short window. Each save folds the
// write-ahead log into the file, and the store is closed (Preferences::Close) when the game
// quits, so at rest the file holds every setting.
//
// Opening checks the file and each row's checksum and tells trouble from damage as the save
// file does (see StoreOpen): a store another program holds, a folder that cannot be written or
// a folder in the file's place leave the file alone and refuse saves for the run; a store
// another program holds for a while during play keeps its changes waiting (Held, told once) and
// saves them when it is free; a damaged file (or an untrusted log) is moved aside and the newest
// good backup restored, else the store starts empty.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/StoreStatus.h"

namespace Engine {

namespace Sqlite {
class Database;
}

/// The result of reading a preference file without touching it (tools and checks).
struct PreferenceFileContents {
  bool ok = false;
  std::string error;
  std::vector<std::pair<std::string, std::string>> entries;  ///< sorted by key
};

class PreferenceStore {
 public:
  /// The file name of the game's preference store inside the persistent data folder.
  static constexpr const char* kDefaultFileName = "preferences.sqlite";
  /// Seconds a change may wait before SaveIfDue writes it.
  static constexpr double kAutoSaveDelay = 1.0;
  /// Seconds on a monotonic clock; used to time the automatic save.
  using Clock = std::function<double()>;

  /// Opens the store at path and reads it (a missing file gives an empty store). clock defaults
  /// to the steady clock.
  explicit PreferenceStore(std::string path, Clock clock = {});
  /// Saves pending changes.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool HasKey(std::string_view key) const;
  /// The text under key, or defaultValue when there is none.
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  /// The text under key, or nothing; the pointer form avoids a copy (valid until the key changes).
  const std::string* Find(std::string_view key) const;
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes every pending change now. Returns true when the file equals the memory copy.
  bool Save();
  /// Saves when the oldest pending change is at least kAutoSaveDelay old.
  void SaveIfDue();
  bool HasUnsavedChanges() const { return !dirty_.empty() || cleared_; }
  /// A number that changes whenever an entry changes or the store is read. Numbers are never
  /// reused in a run, also across stores, so a cache that remembers one knows when to look again.
  std::uint64_t Revision() const { return revision_; }

  /// Every entry, sorted by key.
  const std::map<std::string, std::string, std::less<>>& Entries() const { return values_; }
  const std::string& Path() const { return path_; }
  /// Where an unreadable file was moved at opening, or empty.
  const std::string& MovedAsidePath() const { return movedAside_; }
  /// How the opening went; saves are refused for the run in the states RefusesWrites names.
  StoreState State() const { return state_; }
  /// The backup restored at opening, or empty.
  const std::string& RestoredFromPath() const { return restoredFrom_; }

  /// Reads a preference file without changing a byte of it or its side files (for tools).
  static PreferenceFileContents Inspect(const std::string& path);

 private:
  void Read();
  void MarkDirty(std::string_view key);
  void Touch();
  bool OpenForWriting();

  std::string path_;
  Clock clock_;
  std::unique_ptr<Sqlite::Database> db_;
  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;  // set or deleted since the last save
  bool cleared_ = false;                      // DeleteAll since the last save
  std::uint64_t revision_ = 0;
  std::optional<double> firstChange_;  // clock time of the oldest unsaved change
  std::string movedAside_;
  std::string restoredFrom_;
  StoreState state_ = StoreState::Ready;
  bool prepared_ = false;
};

}  // namespace Engine
