#pragma once
// How a store (the save file, the preference store) came through its opening, and the notices
// the player should see about it. Troubles are told apart from damage: a file another program
// holds, a folder that cannot be written or a folder where the file should be are not damaged
// files, and they are never moved aside; only damage is, and then the newest good backup is put
// back in its place.
#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// Which store a state or a notice is about: the player hears about their saved game and about
/// their settings in different words.
enum class StoreKind {
  SaveFile,     ///< the save file: characters, pictures, placed objects
  Preferences,  ///< the preference store: settings, unlocked items, counters
};

enum class StoreState {
  Ready,         ///< read (or not there yet); changes reach the device
  Held,          ///< read; another program holds the file for now: changes wait and are written
                 ///< as soon as it lets go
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
  StoreKind kind;       ///< which store
  std::string path;     ///< the store's file
  StoreState state;     ///< what happened
  std::string key;      ///< localisation key of the text to show
  std::string details;  ///< for the log and support: folder names, backup names
};

class StoreNotices {
 public:
  /// The localisation key of the notice for state of a store of kind; null for Ready. Every
  /// key names the store and says whether the player's things are shown, whether changes are
  /// kept and what the player can do.
  static const char* KeyOf(StoreKind kind, StoreState state);
  /// Every key KeyOf can give (for the check that the localisation table has them all).
  static std::vector<std::string> AllKeys();

  /// Queues the notice for state (nothing for Ready), once per file and state in a run.
  static void Post(StoreKind kind, const std::string& path, StoreState state, const std::string& details);
  /// True when notices wait to be taken.
  static bool HasPending();
  /// The notices not taken yet, oldest first; the queue is emptied. The game shows them.
  static std::vector<StoreNotice> Take();
  /// The notices for which wanted is true, oldest first; the others stay queued.
  static std::vector<StoreNotice> TakeWhere(const std::function<bool(const StoreNotice&)>& wanted);
  /// Forgets everything, including which notices were already posted (tests).
  static void Reset();
};

}  // namespace Engine
