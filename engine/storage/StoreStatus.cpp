/*
 * Turns the outcome of opening a store into log names, a write permission and notices for the
 * player. Notices sit in one process-wide state: Post adds to the queue, Take and TakeWhere remove
 * from it in posting order. Nothing here locks, so calls must not overlap between threads.
 */
#include "engine/storage/StoreStatus.h"

#include <set>
#include <utility>

namespace Engine {
namespace {

struct State {
  std::vector<StoreNotice> pending;
  // Outlives the queue: taking a notice leaves its entry here, so the same path and state stay
  // silent until Reset.
  std::set<std::pair<std::string, StoreState>> posted;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

const char* StoreStateName(StoreState state) {
  switch (state) {
    case StoreState::Ready:
      return "ready";
    case StoreState::Held:
      return "held by another program for now";
    case StoreState::Restored:
      return "restored from a backup";
    case StoreState::StartedEmpty:
      return "damaged, started empty";
    case StoreState::InUse:
      return "in use by another program";
    case StoreState::ReadOnly:
      return "read-only";
    case StoreState::Unavailable:
      return "cannot be opened";
    case StoreState::NotAFile:
      return "not a file";
    case StoreState::Blocked:
      return "damaged, left in place";
  }
  return "?";
}

bool RefusesWrites(StoreState state) {
  switch (state) {
    case StoreState::InUse:
    case StoreState::ReadOnly:
    case StoreState::Unavailable:
    case StoreState::NotAFile:
    case StoreState::Blocked:
      return true;
    // Held lands here because its changes wait and are retried. A new state counts as writable
    // unless it is listed above.
    default:
      return false;
  }
}

const char* StoreNotices::KeyOf(StoreKind kind, StoreState state) {
  const bool save = kind == StoreKind::SaveFile;
  switch (state) {
    case StoreState::Ready:
      return nullptr;
    case StoreState::Held:
      return save ? "StorageHeldTips" : "PrefsHeldTips";
    case StoreState::InUse:
      return save ? "StorageInUseTips" : "PrefsInUseTips";
    case StoreState::ReadOnly:
      return save ? "StorageReadOnlyTips" : "PrefsReadOnlyTips";
    case StoreState::Unavailable:
      return save ? "StorageUnavailableTips" : "PrefsUnavailableTips";
    case StoreState::NotAFile:
      return save ? "StorageNotAFileTips" : "PrefsNotAFileTips";
    case StoreState::Restored:
      return save ? "StorageRestoredTips" : "PrefsRestoredTips";
    case StoreState::StartedEmpty:
      return save ? "StorageDamagedTips" : "PrefsDamagedTips";
    case StoreState::Blocked:
      return save ? "StorageBlockedTips" : "PrefsBlockedTips";
  }
  return nullptr;
}

std::vector<std::string> StoreNotices::AllKeys() {
  std::vector<std::string> keys;
  // Ready is left out because KeyOf gives null for it, which cannot become a string. The 2 kinds
  // and 8 states make 16 keys; a state added to KeyOf must be added here too.
  for (StoreKind kind : {StoreKind::SaveFile, StoreKind::Preferences})
    for (StoreState state : {StoreState::Held, StoreState::InUse, StoreState::ReadOnly, StoreState::Unavailable,
                             StoreState::NotAFile, StoreState::Restored, StoreState::StartedEmpty, StoreState::Blocked})
      keys.emplace_back(KeyOf(kind, state));
  return keys;
}

void StoreNotices::Post(StoreKind kind, const std::string& path, StoreState state, const std::string& details) {
  const char* key = KeyOf(kind, state);
  // The key is tested first, so Ready is never recorded. A file that goes Held, Ready and Held
  // again gives one notice; a different state for the same path gives another.
  if (!key || !S().posted.emplace(path, state).second) return;
  S().pending.push_back({kind, path, state, key, details});
}

bool StoreNotices::HasPending() { return !S().pending.empty(); }

std::vector<StoreNotice> StoreNotices::Take() { return std::exchange(S().pending, {}); }

std::vector<StoreNotice> StoreNotices::TakeWhere(const std::function<bool(const StoreNotice&)>& wanted) {
  std::vector<StoreNotice> taken, kept;
  // wanted must not call Post: growing pending would invalidate this loop. It sees each notice
  // before the move.
  for (auto& n : S().pending) (wanted(n) ? taken : kept).push_back(std::move(n));
  S().pending = std::move(kept);
  return taken;
}

void StoreNotices::Reset() { S() = State(); }

}  // namespace Engine
