#include "engine/storage/StoreOpen.h"

#include <filesystem>
#include <optional>

#include "engine/app/Debug.h"
#include "engine/storage/Sqlite.h"
#include "engine/storage/StoreBackups.h"
#include "engine/storage/StoreFileChecks.h"
#include "engine/storage/StoreFiles.h"

namespace Engine::StoreOpen {
namespace {

enum class Failure { None, Busy, NoAccess, Damage };

// The low byte of an extended SQLite code is its primary code: SQLITE_IOERR_READ is 266, and 266 &
// 0xFF is 10, SQLITE_IOERR, hence NoAccess. Codes not listed, SQLITE_OK included, count as Damage,
// so a read that returns an error without a failed SQLite call is treated as damage too.
Failure Classify(int code) {
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Failure::Busy;
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_NOLFS:
      return Failure::NoAccess;
    default:
      return Failure::Damage;
  }
}

// ReadWrite and ReadOnly open the file itself; PrivateCopy reads a copy of the file and its log
// in a scratch folder, for a folder where not even SQLite's index file can be made (reading the
// file without its log would show the store as it was before the last commits).
enum class Mode { ReadWrite, ReadOnly, PrivateCopy };

// One attempt: open in mode and read. Failure::None on success. Closing after a failed read
// changes nothing: the log of a file that may be damaged is not folded into it.
Failure Attempt(Sqlite::Database& db, const Plan& plan, Mode mode, std::string& error) {
  std::optional<StoreFiles::ScratchCopy> copy;
  if (mode == Mode::PrivateCopy) {
    copy.emplace(plan.path);
    if (copy->Path().empty()) {
      error = copy->Error();
      return Failure::NoAccess;
    }
  }
  const std::string& file = copy ? copy->Path() : plan.path;
  if (!db.Open(file, /*create=*/false, /*readOnly=*/mode == Mode::ReadOnly)) {
    error = db.Error();
    return Classify(db.Code()) == Failure::Busy ? Failure::Busy : Failure::NoAccess;
  }
  db.SetCheckpointOnClose(false);
  error = plan.read(db);
  if (error.empty()) {
    if (copy) db.Close();  // what was read is in memory; the copy goes
    db.SetCheckpointOnClose(true);
    return Failure::None;
  }
  const Failure failure = Classify(db.Code());
  plan.clear();
  db.Close();
  return failure;
}

Outcome Report(const Plan& plan, Outcome outcome, const std::string& message, const std::string& details) {
  outcome.error = message;
  Debug::LogError(message);
  StoreNotices::Post(plan.kind, plan.path, outcome.state, details);
  return outcome;
}

}  // namespace

bool IsBusy(int code) { return Classify(code) == Failure::Busy && code != SQLITE_OK; }

Outcome Load(Sqlite::Database& db, const Plan& plan) {
  Outcome outcome;
  db.Close();
  const std::string what = plan.what;
  const std::string folder = StoreFiles::FolderOf(plan.path);
  if (StoreFiles::ExistsButNotAFile(plan.path)) {
    outcome.state = StoreState::NotAFile;
    return Report(plan, outcome,
                  "the " + what + " " + plan.path +
                      " is a folder or another non-file, not a file: nothing can be saved there until it is removed",
                  plan.path);
  }
  if (!StoreFiles::Exists(plan.path)) {
    // Nothing to read; but a folder that cannot take the new file is said now, once, rather
    // than at every write.
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec) && !StoreFiles::FolderWritable(folder)) {
      outcome.state = StoreState::ReadOnly;
      return Report(plan, outcome,
                    "the data folder " + folder + " cannot be written: nothing is saved until the game restarts",
                    folder);
    }
    return outcome;
  }

  // Damage SQLite would pass over (a log it would silently cut short, a header that makes the
  // file read-only for ever) is seen before it opens the file, so the file and its log are set
  // aside as they are.
  std::string error = StoreFileChecks::Check(plan.path);
  Failure failure = error.empty() ? Failure::NoAccess : Failure::Damage;
  Mode mode = Mode::ReadWrite;
  if (failure != Failure::Damage) {
    for (Mode m : {Mode::ReadWrite, Mode::ReadOnly, Mode::PrivateCopy}) {
      mode = m;
      failure = Attempt(db, plan, m, error);
      if (failure != Failure::NoAccess) break;
    }
  }

  switch (failure) {
    case Failure::None:
      if (mode != Mode::ReadWrite || db.IsReadOnly()) {
        outcome.state = StoreState::ReadOnly;
        db.Close();
        const std::string where =
            StoreFiles::FolderWritable(folder) ? "the " + what + " " + plan.path : "the data folder " + folder;
        return Report(
            plan, outcome,
            where + " cannot be written: the " + what + " is loaded, but nothing is saved until the game restarts",
            folder);
      }
      // A log a kill left behind (sound: it was checked) is folded in now, so the file alone
      // holds the store again.
      db.Checkpoint();
      if (auto digest = plan.digest()) StoreBackups::Take(db, plan.path, *digest);
      return outcome;
    case Failure::Busy:
      outcome.state = StoreState::InUse;
      return Report(plan, outcome,
                    "the " + what + " " + plan.path +
                        " is in use by another program: the game runs without reading or writing it (" + error + ")",
                    plan.path);
    case Failure::NoAccess:
      outcome.state = StoreState::Unavailable;
      return Report(plan, outcome,
                    "the " + what + " " + plan.path + " cannot be opened (" + error +
                        "): the game runs without reading or writing it",
                    folder);
    case Failure::Damage:
      break;
  }

  // Damage: keep the file for whoever wants to look at it, and go on from the newest good copy.
  outcome.movedAside = StoreFiles::MoveAside(plan.path, error);
  if (outcome.movedAside.empty()) {
    outcome.state = StoreState::Blocked;
    return Report(plan, outcome, "the " + what + " " + plan.path + " is damaged and stays where it is: " + error,
                  plan.path);
  }
  outcome.restoredFrom = StoreBackups::RestoreNewest(plan.path, [&](const std::string& backup) {
    Sqlite::Database trial;
    const bool usable =
        StoreFileChecks::Check(backup).empty() && trial.OpenImmutable(backup) && plan.read(trial).empty();
    plan.clear();
    return usable;
  });
  if (!outcome.restoredFrom.empty()) {
    std::string again;
    if (Attempt(db, plan, Mode::ReadWrite, again) == Failure::None) {
      outcome.state = StoreState::Restored;
      return Report(plan, outcome,
                    "the " + what + " " + plan.path + " was damaged (" + error + "); restored the backup " +
                        outcome.restoredFrom + "; the damaged file is " + outcome.movedAside,
                    outcome.restoredFrom);
    }
    Debug::LogError("the restored " + what + " " + plan.path + " does not read (" + again + ")");
    outcome.restoredFrom.clear();
  }
  outcome.state = StoreState::StartedEmpty;
  return Report(plan, outcome,
                "the " + what + " " + plan.path + " was damaged (" + error +
                    ") and no good backup exists: starting empty; the damaged file is " + outcome.movedAside,
                outcome.movedAside);
}

bool EnterHeld(Sqlite::Database& db, StoreKind kind, const char* what, const std::string& path, StoreState& state) {
  if (!IsBusy(db.Code())) return false;
  if (state != StoreState::Held) {
    state = StoreState::Held;
    db.SetWaitForLocks(false);  // the next tries must not stall the game
    Debug::LogError(std::string("the ") + what + " " + path + " is held by another program (" + db.Error() +
                    "): the changes wait and are written as soon as it lets go");
    StoreNotices::Post(kind, path, StoreState::Held, path);
  }
  return true;
}

void LeaveHeld(Sqlite::Database& db, const char* what, const std::string& path, StoreState& state) {
  if (state != StoreState::Held) return;
  state = StoreState::Ready;
  db.SetWaitForLocks(true);
  Debug::LogWarning(std::string("the ") + what + " " + path + " is free again: the changes that waited are written");
}

}  // namespace Engine::StoreOpen
