/*
 * Runs registered callbacks once, on the main thread, when a source is cancelled. Cancel sets the
 * flag before any callback runs, so a late Register calls its function directly instead of storing
 * it.
 */
#include "engine/tasks/Cancellation.h"

#include "engine/app/Debug.h"
#include "engine/tasks/MainThread.h"

namespace Engine {

void Detail::CancelState::RunCallbacks() {
  // Moved out first so that a callback may call Unregister without disturbing this loop.
  auto list = std::move(callbacks);
  callbacks.clear();
  for (auto& [id, fn] : list) {
    try {
      fn();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    } catch (...) {
      Debug::LogException("unknown error in a cancellation callback");
    }
  }
}

int CancellationToken::Register(std::function<void()> fn) const {
  if (!state_ || !fn) return 0;
  if (state_->cancelled.load()) {
    fn();
    return 0;
  }
  // Ids start at 1, which keeps 0 free for "nothing registered".
  const int id = ++state_->nextId;
  state_->callbacks.emplace_back(id, std::move(fn));
  return id;
}

void CancellationToken::Unregister(int id) const {
  if (!state_ || id == 0) return;
  std::erase_if(state_->callbacks, [id](const auto& entry) { return entry.first == id; });
}

void CancellationSource::Cancel() {
  // exchange returns the old value, so of two racing calls just one goes on.
  if (state_->cancelled.exchange(true)) return;
  if (MainThread::IsCurrent())
    state_->RunCallbacks();
  else
    MainThread::Post([s = state_] { s->RunCallbacks(); });
}

}  // namespace Engine
