#pragma once
// How a store (the save file, the preference store) came through its opening, and the notices
// the player should see about it. Troubles are told apart from damage: a file another program
// holds, a folder that cannot be written or a folder where the file should be are not damaged
// files, and they are never moved aside; only damage is, and then the newest good backup is put
// back in its place.
#include <string>
#include <vector>

namespace Engine {

enum class StoreState {
  Ready,         ///< read (or not there yet); changes reach the device
  Restored,      ///< the file was damaged: moved aside, the newest good backup restored; writable
  StartedEmpty,  ///< the file was damaged and no good backup exists: moved aside; empty, writable
  InUse,         ///< another program holds the file: nothing read, nothing written this run
  ReadOnly,      ///< the file or its folder cannot be written: loaded, nothing written this run
  Unavailable,   ///< the file cannot be opened at all (permissions): nothing read or written
  NotAFile,      ///< a folder (or other non-file) sits where the file belongs: nothing written
  Blocked,       ///< damaged and it could not be moved aside: empty, nothing written
};

/// A short name for logs and tools ("ready", "in use", ...).
const char* StoreStateName(StoreState state);
/// True when the store refuses writes for the rest of the run in this state.
bool RefusesWrites(StoreState state);

/// Something the player should be told once, in their language.
struct StoreNotice {
  std::string path;     ///< the store's file
  StoreState state;     ///< what happened
  std::string key;      ///< localisation key of the text to show
  std::string details;  ///< for the log and support: folder names, backup names
};

class StoreNotices {
 public:
  /// Localisation keys of the notices.
  static constexpr const char* kInUse = "StorageInUseTips";
  static constexpr const char* kReadOnly = "StorageReadOnlyTips";
  static constexpr const char* kNotAFile = "StorageNotAFileTips";
  static constexpr const char* kRestored = "StorageRestoredTips";
  static constexpr const char* kDamaged = "StorageDamagedTips";

  /// Queues the notice for state (nothing for Ready), once per file and state in a run.
  static void Post(const std::string& path, StoreState state, const std::string& details);
  /// The notices not taken yet, oldest first; the queue is emptied. The game shows them.
  static std::vector<StoreNotice> Take();
  /// Forgets everything, including which notices were already posted (tests).
  static void Reset();
};

}  // namespace Engine
