#pragma once
// Task<T>: a C++20 coroutine that runs on the main thread. It starts at once when called and
// runs until its first co_await that has to wait; the frame loop resumes it (in the Routines
// phase, or when the task it awaits finishes). Handles are cheap shared copies: dropping every
// handle does not stop the task ("fire and forget"), Cancel() does.
//
//   Engine::Task<int> CountSheep(int n) {
//     for (int i = 0; i < n; ++i) co_await Engine::Delay(1.0);   // scaled game time
//     co_return n;
//   }
//   Engine::Task<> Caller() { int n = co_await CountSheep(3); ... }
//
// Inside a Task, co_await accepts: another Task, the waits of Waits.h (NextFrame, WaitFrames,
// Delay, WaitUntil, ...), a std::shared_ptr to any operation with IsDone() (AsyncOperation of a
// scene load, for one), and BindCancellation(token).
//
// Errors: an exception that leaves a task's body makes it faulted; co_await of it rethrows the
// exception. A faulted task whose error nobody looked at (co_await, GetResult, Error) is logged
// with Debug::LogException once its last handle is gone. TaskCanceledError leaving the body
// makes the task cancelled, which is never logged.
//
// Cancellation: a cancelled task is destroyed where it waits; its code never runs again (local
// objects are destroyed normally). A task awaiting a cancelled task gets TaskCanceledError.
// When a task bound to an owner or token (StartRoutine, BindCancellation) directly co_awaits
// another task, that task becomes bound to the same owner and token: the routine's own work
// ends with it.
//
// g++ 12: a temporary built inside another temporary of a co_await expression (a capturing
// lambda turned into a std::function argument, a braced struct holding a string) is destroyed
// twice. Name such values first:  auto ready = [this] { return loaded_; };
// co_await WaitUntil(ready);  rather than  co_await WaitUntil([this] { ... });
//
// Lambdas: a coroutine lambda must not capture anything (its captures die with the closure,
// usually before the first resume). Pass what it needs as parameters; they are copied into the
// coroutine (references stay references).
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tasks/Cancellation.h"

namespace Engine {

class Component;

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;

namespace Detail {

/// What keeps a task wanted: an owner that must stay alive and active, and/or a token.
struct Guard {
  std::shared_ptr<LifeToken> life;
  const Component* component = nullptr;  // read only while life says it is alive
  CancellationToken token;
  bool Wanted() const;
};

class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
 public:
  TaskStateBase() = default;
  virtual ~TaskStateBase();
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;

  bool IsDone() const { return status != TaskStatus::Running; }
  /// False once an owner died, went inactive, or a bound token was cancelled.
  bool Wanted() const;
  /// Calls fn when the task is done (now, if it is).
  void OnDone(std::function<void()> fn);
  /// Records the outcome and runs the continuations. Does nothing when already done.
  void Finish(TaskStatus outcome, std::exception_ptr failure);
  /// Binds an owner or token; adding the same guard twice does nothing.
  void AddGuard(const std::shared_ptr<const Guard>& guard);
  /// Marks the outcome as seen; rethrows the error, or TaskCanceledError when cancelled.
  void ThrowIfFailed();

  TaskStatus status = TaskStatus::Running;
  std::exception_ptr error;
  bool observed = false;
  std::coroutine_handle<> frame;  // the coroutine while it exists; null for completion sources
  bool executing = false;         // the coroutine is on the call stack right now
  bool cancelRequested = false;
  unsigned suspendId = 0;          // which suspension a registered wake-up belongs to
  std::exception_ptr resumeError;  // thrown at the coroutine by the wait that woke it
  std::vector<std::shared_ptr<const Guard>> guards;
  std::vector<std::pair<CancellationToken, int>> tokenRegistrations;
  std::vector<std::function<void()>> continuations;
  bool watched = false;  // in the scheduler's list of owner-bound tasks
};

template <class T>
class TaskState : public TaskStateBase {
 public:
  std::optional<T> value;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskStateBase, TaskState<T>>;

// Scheduler entry points (Scheduler.cpp). Main thread only.
void ResumeTask(std::shared_ptr<TaskStateBase> state, unsigned suspendId);
void CancelTask(std::shared_ptr<TaskStateBase> state);
void RegisterFrame(TaskStateBase* state);
void UnregisterFrame(TaskStateBase* state);
void WatchOwner(const std::shared_ptr<TaskStateBase>& state);
/// The unfinished tasks bound to an owner (StartRoutine and what they await).
std::vector<std::shared_ptr<TaskStateBase>> OwnerBoundTasks();
void AddFrameWait(std::weak_ptr<TaskStateBase> state, unsigned id, int frames);
enum class Clock { Scaled, Unscaled, Realtime };
double Now(Clock clock);
void AddTimeWait(std::weak_ptr<TaskStateBase> state, unsigned id, Clock clock, double until);
void AddPredicateWait(std::weak_ptr<TaskStateBase> state, unsigned id, std::function<bool()> done);
/// Cancels the task from the next Routines phase (for a task that asked while running).
void PostCancel(const std::shared_ptr<TaskStateBase>& state);

/// Base of the waits a Task may co_await. A wait has Ready(), Register(state, id) (arrange a
/// later ResumeTask(state, id)) and Result().
struct EngineAwaitable {};

/// Wraps a wait: suspends only when needed and never resumes a task that is no longer wanted.
template <class A>
struct Awaiter {
  A inner;
  TaskStateBase* self;

  bool await_ready() { return self->Wanted() && inner.Ready(); }
  void await_suspend(std::coroutine_handle<>) {
    std::shared_ptr<TaskStateBase> state = self->shared_from_this();
    const unsigned id = ++state->suspendId;
    state->executing = false;
    if (!state->Wanted()) {
      // Cancelled while running: end it here, from the frame loop, not inside its own frame.
      PostCancel(state);
      return;
    }
    inner.Register(state, id);
  }
  decltype(auto) await_resume() {
    if (self->resumeError) std::rethrow_exception(std::exchange(self->resumeError, nullptr));
    return inner.Result();
  }
};

/// Polls a condition once per frame.
struct PredicateAwaitable : EngineAwaitable {
  std::function<bool()> done;
  bool Ready() { return done(); }
  void Register(const std::shared_ptr<TaskStateBase>& s, unsigned id) { AddPredicateWait(s, id, done); }
  void Result() {}
};

template <class U>
struct TaskAwaitable : EngineAwaitable {
  std::shared_ptr<StateOf<U>> child;
  bool Ready() { return !child || child->IsDone(); }
  void Register(const std::shared_ptr<TaskStateBase>& s, unsigned id) {
    child->OnDone([w = std::weak_ptr<TaskStateBase>(s), id] {
      if (auto p = w.lock()) ResumeTask(std::move(p), id);
    });
  }
  U Result() {
    if (!child) throw TaskCanceledError();
    child->ThrowIfFailed();
    if constexpr (!std::is_void_v<U>) {
      if constexpr (std::is_copy_constructible_v<U>)
        return *child->value;
      else
        return std::move(*child->value);
    }
  }
};

struct BindCancellationRequest {
  CancellationToken token;
};

template <class T>
class PromiseBase {
 public:
  PromiseBase() : state_(std::make_shared<StateOf<T>>()) {}

  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
      std::shared_ptr<TaskStateBase> state = h.promise().state_;
      std::exception_ptr failure = h.promise().error_;
      const bool canceled = h.promise().canceled_;
      UnregisterFrame(state.get());
      state->frame = nullptr;
      state->executing = false;
      h.destroy();  // nothing of the frame is touched below
      state->Finish(canceled ? TaskStatus::Canceled : failure ? TaskStatus::Faulted : TaskStatus::Succeeded, failure);
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }

  void unhandled_exception() noexcept {
    try {
      throw;
    } catch (const TaskCanceledError&) {
      canceled_ = true;
    } catch (...) {
      error_ = std::current_exception();
    }
  }

  template <class U>
  Awaiter<TaskAwaitable<U>> await_transform(const Task<U>& task) {
    auto child = task.StateUnchecked();
    if (child && child->frame && !child->IsDone())
      for (const auto& g : state_->guards) child->AddGuard(g);
    return {TaskAwaitable<U>{{}, child}, state_.get()};
  }
  template <class A>
  requires std::is_base_of_v<EngineAwaitable, std::remove_cvref_t<A>> Awaiter<std::remove_cvref_t<A>> await_transform(
      A&& wait) {
    return {std::forward<A>(wait), state_.get()};
  }
  template <class Op>
  requires requires(const Op& op) {
    { op.IsDone() } -> std::convertible_to<bool>;
  }
  Awaiter<PredicateAwaitable> await_transform(std::shared_ptr<Op> op) {
    return {PredicateAwaitable{{}, [op] { return !op || static_cast<bool>(op->IsDone()); }}, state_.get()};
  }
  struct BindAwaiter {
    bool canceled;
    bool await_ready() noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) noexcept {}
    void await_resume() {
      if (canceled) throw TaskCanceledError();
    }
  };
  BindAwaiter await_transform(BindCancellationRequest request) {
    if (request.token.CanBeCanceled())
      state_->AddGuard(std::make_shared<Guard>(Guard{nullptr, nullptr, request.token}));
    return {request.token.IsCancellationRequested()};
  }

 protected:
  std::shared_ptr<StateOf<T>> state_;
  std::exception_ptr error_;
  bool canceled_ = false;

  Task<T> MakeTask(std::coroutine_handle<> h) {
    state_->frame = h;
    state_->executing = true;
    RegisterFrame(state_.get());
    return Task<T>(state_);
  }
};

template <class T>
class Promise : public PromiseBase<T> {
 public:
  Task<T> get_return_object() { return this->MakeTask(std::coroutine_handle<Promise>::from_promise(*this)); }
  template <class U = T>
  requires std::convertible_to<U, T>
  void return_value(U&& value) { this->state_->value.emplace(std::forward<U>(value)); }
};

template <>
class Promise<void> : public PromiseBase<void> {
 public:
  Task<void> get_return_object();
  void return_void() noexcept {}
};

}  // namespace Detail

/// Inside a task: binds it to token, so it ends as soon as the token is cancelled. Throws
/// TaskCanceledError when the token already is.
inline Detail::BindCancellationRequest BindCancellation(CancellationToken token) { return {std::move(token)}; }

template <class T>
class Task {
 public:
  using promise_type = Detail::Promise<T>;
  using State = Detail::StateOf<T>;

  /// An empty task; it reads as done and cancelled.
  Task() = default;
  /// For engine code that completes tasks itself (see CompletionSource).
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}
  /// Any task seen as a Task<> (for WhenAny, StartRoutine and lists of tasks).
  template <class U>
  requires(std::is_void_v<T> && !std::is_void_v<U>) Task(const Task<U>& other)
      : state_(other.StateUnchecked()) {}  // NOLINT: implicit on purpose

  bool IsValid() const { return state_ != nullptr; }
  TaskStatus Status() const { return state_ ? state_->status : TaskStatus::Canceled; }
  bool IsDone() const { return Status() != TaskStatus::Running; }
  bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

  /// The result of a finished task: its value, or its error rethrown (TaskCanceledError when
  /// cancelled). Throws std::logic_error while it is still running.
  decltype(auto) GetResult() const {
    if (!IsDone()) throw std::logic_error("GetResult of a task that is still running");
    if (!state_) throw TaskCanceledError();
    state_->ThrowIfFailed();
    if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state_->value);
  }
  /// The error of a faulted task (null otherwise); counts as having looked at it.
  std::exception_ptr Error() const {
    if (!state_) return nullptr;
    state_->observed = true;
    return state_->error;
  }
  /// Ends the task where it waits (see the file comment). Does nothing once it is done.
  void Cancel() const {
    if (state_) Detail::CancelTask(state_);
  }
  /// Says, at the call site, that nobody will await this task.
  void Forget() const {}

  /// True when both handles refer to the same task.
  template <class U>
  bool operator==(const Task<U>& other) const {
    return static_cast<const void*>(state_.get()) == static_cast<const void*>(other.StateUnchecked().get());
  }

  const std::shared_ptr<State>& StateUnchecked() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

namespace Detail {
inline Task<void> Promise<void>::get_return_object() {
  return MakeTask(std::coroutine_handle<Promise>::from_promise(*this));
}
}  // namespace Detail

/// A task that has already succeeded.
inline Task<> CompletedTask() {
  auto s = std::make_shared<Detail::TaskStateBase>();
  s->status = TaskStatus::Succeeded;
  return Task<>(s);
}
template <class T>
Task<T> FromResult(T value) {
  auto s = std::make_shared<Detail::TaskState<T>>();
  s->value.emplace(std::move(value));
  s->status = TaskStatus::Succeeded;
  return Task<T>(s);
}

}  // namespace Engine
