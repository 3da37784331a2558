#pragma once
// The key-value save package: one SQLite file of top-level keys, each holding a record or a
// single value. ReadFile loads the whole file into memory once; every read, save, existence
// test and deletion then works on that memory copy, and only WriteFile touches the device. A
// write commits, in one transaction, exactly the keys that changed since the last write (of a
// long list, exactly the entries that changed: see SaveTable), so its cost follows the size of
// the change, not of the file, and a crash or kill during a write
// leaves the previous copy intact (SQLite's write-ahead log). After each write the log is
// folded into the file, and closing leaves no log behind.
//
// Each row carries a checksum, and the file's structure and schema are checked when it is
// read. Trouble is told apart from damage (see StoreOpen): a file another program holds, a
// data folder that cannot be written or a folder in the file's place leave the file alone and
// refuse writes for the run; a file another program holds for a while during play keeps the
// changes waiting (State() is Held, the player is told once) and writes them as soon as it is
// free; a damaged file (or an untrusted write-ahead log) is moved aside under a dated name and the newest
// good backup (StoreBackups, taken at each clean read) is restored; with no backup the game
// starts empty. A damaged file is never overwritten, and the player is told (StoreNotices).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/SaveRecord.h"
#include "engine/storage/SaveTable.h"
#include "engine/storage/StoreStatus.h"

namespace Engine {

namespace Sqlite {
class Database;
}

/// The result of reading a save file without touching it (tools and checks).
struct SaveFileContents {
  bool ok = false;
  std::string error;  ///< why the file is unreadable, when not ok
  /// Top-level keys in the order they were first written.
  std::vector<std::pair<std::string, SaveEntry>> entries;
};

class SaveFile {
 public:
  /// The file name of the game's save file inside the persistent data folder.
  static constexpr const char* kDefaultFileName = "SaveFile.sqlite";

  /// A store for the file at path; nothing is read until ReadFile.
  explicit SaveFile(std::string path);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  /// The process-wide save file in Application::PersistentDataPath() (created on first use; a
  /// changed data folder opens the file there on the next call).
  static SaveFile& Default();

  /// Writes what waits (waiting for another program's lock as long as a write may), folds the
  /// log into the file and closes it; the memory copy stays, and a later write opens the file
  /// again. The game calls it (through CloseDefault) when it quits.
  void Close();
  /// Closes the process-wide save file, if it was made.
  static void CloseDefault();

  /// Reads the whole file into memory, replacing the memory copy. A missing file gives an empty
  /// store. Returns true when the file read cleanly (or is absent); otherwise State() says what
  /// happened (logged, and queued as a StoreNotice).
  bool ReadFile();
  /// Commits every key changed since the last write in one transaction. Returns true when the
  /// device copy now equals the memory copy. Does nothing (false) before ReadFile.
  bool WriteFile();

  /// True once ReadFile has run.
  bool IsLoaded() const { return loaded_; }
  /// True when the file exists on the device.
  bool FileExists() const;
  /// True when the memory copy holds key.
  bool KeyExists(std::string_view key) const;

  /// Stores a record (replacing whatever key held; a new key goes last).
  void Save(std::string_view key, SaveRecord record);
  /// Stores one value under a top-level key.
  void Save(std::string_view key, SaveValue value);
  /// A copy of the record under key; nothing when absent or when key holds a single value.
  std::optional<SaveRecord> Load(std::string_view key) const;
  /// The record under key, or nullptr; valid until the key is saved or deleted again.
  const SaveRecord* FindRecord(std::string_view key) const;
  /// The single value under key; nothing when absent or when key holds a record.
  std::optional<SaveValue> LoadValue(std::string_view key) const;
  /// Removes key from the memory copy. Returns false when it was absent.
  bool DeleteKey(std::string_view key);
  /// Sets one entry of the record under key, which then writes only that entry (for a record
  /// kept one row per entry). False when key is absent or holds a single value.
  bool SetEntry(std::string_view key, std::string_view name, SaveValue value);
  /// Removes one entry of the record under key, as SetEntry. False when there was none.
  bool RemoveEntry(std::string_view key, std::string_view name);
  /// A number that changes every time key (or one of its entries) is saved or deleted, or the file is read; 0
  /// when key is absent. Numbers are never reused in a run, so a caller that remembers one
  /// knows whether the entry is still the one it last stored.
  std::uint64_t Revision(std::string_view key) const;

  /// Top-level keys in the order they were first written.
  std::vector<std::string> Keys() const;
  /// True when the memory copy holds changes WriteFile has not committed.
  bool HasUnwrittenChanges() const { return !dirty_.empty(); }
  const std::string& Path() const { return path_; }
  /// Where the last unreadable file was moved, or empty.
  const std::string& MovedAsidePath() const { return movedAside_; }
  /// How the last ReadFile went; writes are refused for the run in the states RefusesWrites names.
  StoreState State() const { return state_; }
  /// The backup the last ReadFile restored, or empty.
  const std::string& RestoredFromPath() const { return restoredFrom_; }

  /// Reads a save file without changing a byte of it or of its side files (for tools): reads a
  /// private copy, with the same checks as ReadFile.
  static SaveFileContents Inspect(const std::string& path);

 private:
  struct Slot {
    std::int64_t position = 0;
    SaveEntry entry;
    std::uint64_t revision = 0;
    SaveTable::Layout layout;                   // how the device holds it
    bool whole = false;                         // the next write writes it whole
    std::set<std::string, std::less<>> fields;  // else: the entries to write
  };
  static std::uint64_t NextRevision();

  void MarkAllDirty();
  SaveRecord* EditEntries(std::string_view key, std::string_view name);

  void Put(std::string_view key, SaveEntry entry);
  bool OpenForWriting();

  std::string path_;
  std::unique_ptr<Sqlite::Database> db_;
  std::map<std::string, Slot, std::less<>> slots_;
  std::set<std::string, std::less<>> dirty_;  // changed or deleted since the last write
  std::int64_t nextPosition_ = 1;
  std::string movedAside_;
  std::string restoredFrom_;
  StoreState state_ = StoreState::Ready;
  bool loaded_ = false;
  bool prepared_ = false;  // the open connection has its pragmas and table
};

}  // namespace Engine
