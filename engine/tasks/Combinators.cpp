/*
 * Builds waiting for several tasks out of completion callbacks and co_await. WithTimeout races the
 * task against a delay through WhenAny, then awaits the task itself to pass on its error.
 */
#include "engine/tasks/Combinators.h"

#include <stdexcept>

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Waits.h"

namespace Engine {

Task<int> WhenAny(std::vector<Task<>> tasks) {
  CompletionSource<int> first;
  if (tasks.empty()) {
    first.TrySetException(std::make_exception_ptr(std::invalid_argument("WhenAny of no tasks")));
    return first.GetTask();
  }
  for (int i = 0; i < static_cast<int>(tasks.size()) && !first.IsDone(); ++i) {
    const auto& state = tasks[static_cast<size_t>(i)].StateUnchecked();
    if (!state) {
      first.TrySetResult(i);  // an empty task counts as ended
      break;
    }
    // The callback's copy of first shares its state and keeps it alive; later tasks find it done
    // and change nothing.
    state->OnDone([first, i]() mutable { first.TrySetResult(i); });
  }
  return first.GetTask();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr firstError;
  for (auto& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      // Awaiting goes by position, not by time: if task 2 fails before task 1, the error of task 1
      // is still the one rethrown.
      if (!firstError) firstError = std::current_exception();
    }
  }
  if (firstError) std::rethrow_exception(firstError);
}

namespace {
// Cancels the time limit however the waiting ends (also when the waiting task is cancelled).
struct CancelOnExit {
  CancellationSource source;
  ~CancelOnExit() { source.Cancel(); }
};
}  // namespace

Task<> WithTimeout(Task<> task, double seconds, std::string message, TimeoutClock clock) {
  CancelOnExit limit;
  Task<> timer = clock == TimeoutClock::Scaled ? Delay(seconds, limit.source.Token())
                                               : DelayUnscaled(seconds, limit.source.Token());
  const int first = co_await WhenAny(task, timer);
  // Index 0 is the task and 1 the timer, in the order passed to WhenAny.
  if (first == 1) throw TimeoutError(message);
  co_await task;
}

}  // namespace Engine
