/*
 * Maps each StoreState to its name, its write rule and its notice, and queues notices for the
 * game. Post and Take share one process-wide State: pending empties with each Take, while posted
 * stays until Reset and so blocks repeats. There is no lock around it.
 */
#include "engine/storage/StoreStatus.h"

#include <set>
#include <utility>

namespace Engine {
namespace {

struct State {
  std::vector<StoreNotice> pending;
  std::set<std::pair<std::string, StoreState>> posted;
};

State& S() {
  static State s;
  return s;
}

const char* KeyOf(StoreState state) {
  switch (state) {
    case StoreState::InUse:
      return StoreNotices::kInUse;
    case StoreState::ReadOnly:
    case StoreState::Unavailable:
      return StoreNotices::kReadOnly;
    case StoreState::NotAFile:
      return StoreNotices::kNotAFile;
    case StoreState::Restored:
      return StoreNotices::kRestored;
    case StoreState::StartedEmpty:
    case StoreState::Blocked:
      return StoreNotices::kDamaged;
    case StoreState::Ready:
      break;
  }
  return nullptr;
}

}  // namespace

const char* StoreStateName(StoreState state) {
  switch (state) {
    case StoreState::Ready:
      return "ready";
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
    // Ready, Restored and StartedEmpty land here, and so would a newly added state: one that must
    // not be written has to be listed above.
    default:
      return false;
  }
}

void StoreNotices::Post(const std::string& path, StoreState state, const std::string& details) {
  const char* key = KeyOf(state);
  // The key test comes first, so Ready is never recorded as posted. Repeats are judged by path and
  // state, not by key: ReadOnly and then Unavailable for one path queue two notices with the same
  // text.
  if (!key || !S().posted.emplace(path, state).second) return;
  S().pending.push_back({path, state, key, details});
}

std::vector<StoreNotice> StoreNotices::Take() { return std::exchange(S().pending, {}); }

void StoreNotices::Reset() { S() = State(); }

}  // namespace Engine
