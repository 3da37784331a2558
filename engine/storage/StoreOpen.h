#pragma once
// The opening routine the save file and the preference store share. It tells trouble apart
// from damage and deals with each:
//   a folder where the file belongs      reported once, nothing written this run
//   another program holds the file       waited for (the busy time-out), then nothing read or
//                                         written this run; the file is healthy and stays put
//   the file or folder cannot be written read as it is (read-only, or from a private copy
//                                         with its log when even the side files cannot be
//                                         made, so the newest commits are seen); nothing
//                                         written this run; the error names the folder
//   the file cannot be read at all        nothing read or written this run
//   damage (SQLite's checks, the caller's moved aside with its log and index, before SQLite
//   or StoreFileChecks: a bad header, an  opens it when the damage is seen in the files; the
//   untrusted write-ahead log)            newest backup that reads cleanly is restored and
//                                         read; else the store starts empty
// After a clean read-write read the store is backed up (StoreBackups). Every outcome but a
// clean read is logged as an error and queued once as a StoreNotice for the player.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/storage/StoreStatus.h"

namespace Engine {

namespace Sqlite {
class Database;
}

namespace StoreOpen {

struct Plan {
  StoreKind kind = StoreKind::SaveFile;  ///< which notices the player gets
  const char* what = "store";            ///< "save file", "preference store": for messages
  std::string path;
  /// Reads everything from the open database into the caller's memory. Returns an error text,
  /// or empty. A failed SQLite call leaves its code in the database; a failed check of the
  /// caller's own (a checksum, the schema) is damage.
  std::function<std::string(Sqlite::Database&)> read;
  /// Forgets whatever a failed or trial read left in memory.
  std::function<void()> clear;
  /// A digest of what was read, or nothing when the store holds nothing worth a backup.
  std::function<std::optional<std::uint32_t>()> digest;
};

struct Outcome {
  StoreState state = StoreState::Ready;
  std::string movedAside;    ///< where a damaged file went
  std::string restoredFrom;  ///< the backup restored
  std::string error;         ///< the logged reason, when not Ready
};

/// Opens and reads plan.path through db (left open on a successful read-write read, so the
/// store can write through it). A missing file is Ready and empty.
Outcome Load(Sqlite::Database& db, const Plan& plan);

/// True when the SQLite result code means another connection holds a lock.
bool IsBusy(int code);

/// After a write through db failed: when another program holds the file, makes state Held,
/// says so once (logged, and a notice for the player), makes the next tries fail at once
/// instead of stalling the game, and returns true. The caller keeps its changes and retries.
bool EnterHeld(Sqlite::Database& db, StoreKind kind, const char* what, const std::string& path, StoreState& state);
/// After a write succeeded: a Held store is Ready again (logged) and waits for locks again.
void LeaveHeld(Sqlite::Database& db, const char* what, const std::string& path, StoreState& state);

}  // namespace StoreOpen
}  // namespace Engine
