#pragma once
// Cancellation sources and tokens. A source hands out tokens; work that was given a token ends
// when the source is cancelled. Tasks bound to a token (BindCancellation, the Delay family) end
// at once: they never resume their code again, and whoever awaits them sees TaskCanceledError.
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// Thrown by co_await of a cancelled task (and by BindCancellation of a cancelled token).
/// A task whose body lets it escape ends as cancelled, not faulted, and nothing is logged.
class TaskCanceledError : public std::runtime_error {
 public:
  TaskCanceledError() : std::runtime_error("the task was cancelled") {}
};

/// The error of a task that did not finish in time (WithTimeout); what() is the given message.
class TimeoutError : public std::runtime_error {
 public:
  explicit TimeoutError(const std::string& message) : std::runtime_error(message) {}
};

namespace Detail {
struct CancelState {
  std::atomic<bool> cancelled{false};
  std::vector<std::pair<int, std::function<void()>>> callbacks;  // main thread only
  int nextId = 0;
  void RunCallbacks();
};
}  // namespace Detail

/// A view of a source that can only be asked. The default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  /// True once the source was cancelled. Safe to read from any thread (e.g. a worker).
  bool IsCancellationRequested() const { return state_ && state_->cancelled.load(); }
  /// False for the default token, which nothing can cancel.
  bool CanBeCanceled() const { return state_ != nullptr; }
  /// Calls fn on the main thread when cancellation is requested (at once if it already was).
  /// Returns an id for Unregister (0 when fn ran at once or the token cannot be cancelled).
  int Register(std::function<void()> fn) const;
  void Unregister(int id) const;
  /// Throws TaskCanceledError when cancellation was requested.
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw TaskCanceledError();
  }
  bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<Detail::CancelState> s) : state_(std::move(s)) {}
  std::shared_ptr<Detail::CancelState> state_;
};

/// Owns the right to cancel. Copies share one state. Destroying a source does not cancel.
class CancellationSource {
 public:
  CancellationSource() : state_(std::make_shared<Detail::CancelState>()) {}
  CancellationToken Token() const { return CancellationToken(state_); }
  /// Requests cancellation. From the main thread the registered callbacks (and so the bound
  /// tasks' cancellation) run before Cancel returns; from another thread the flag is set at
  /// once and the callbacks run on the main thread in the next frame. A second call does nothing.
  void Cancel();
  bool IsCancellationRequested() const { return state_->cancelled.load(); }

 private:
  std::shared_ptr<Detail::CancelState> state_;
};

}  // namespace Engine
