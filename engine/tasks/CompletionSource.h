#pragma once
// CompletionSource<T>: a task that engine code completes by hand: a callback-based service
// (an SDK stand-in, a download) hands out GetTask() and later calls TrySetResult. From another
// thread the outcome is posted to the main thread, where awaiting tasks resume.
#include <exception>
#include <memory>
#include <utility>

#include "engine/tasks/MainThread.h"
#include "engine/tasks/Task.h"

namespace Engine {

template <class T = void>
class CompletionSource {
 public:
  using State = Detail::StateOf<T>;

  CompletionSource() : state_(std::make_shared<State>()) {}

  /// The task this source completes (every call returns the same task).
  Task<T> GetTask() const { return Task<T>(state_); }
  /// True once an outcome was set (main thread).
  bool IsDone() const { return state_->IsDone(); }

  /// Completes the task with value. False when it was already done. Off the main thread the
  /// outcome is posted and true is returned.
  template <class U = T>
  requires(!std::is_void_v<U>) bool TrySetResult(U value) {
    if (!MainThread::IsCurrent()) {
      auto boxed = std::make_shared<U>(std::move(value));
      MainThread::Post([s = state_, boxed]() mutable { SetValue(s, std::move(*boxed)); });
      return true;
    }
    return SetValue(state_, std::move(value));
  }
  template <class U = T>
  requires std::is_void_v<U>
  bool TrySetResult() { return Complete(TaskStatus::Succeeded, nullptr); }
  /// Faults the task with error.
  bool TrySetException(std::exception_ptr error) { return Complete(TaskStatus::Faulted, std::move(error)); }
  /// Cancels the task.
  bool TrySetCanceled() { return Complete(TaskStatus::Canceled, nullptr); }

 private:
  template <class U>
  static bool SetValue(const std::shared_ptr<State>& s, U&& value) {
    if (s->IsDone()) return false;
    s->value.emplace(std::forward<U>(value));
    s->Finish(TaskStatus::Succeeded, nullptr);
    return true;
  }
  bool Complete(TaskStatus outcome, std::exception_ptr error) {
    if (!MainThread::IsCurrent()) {
      MainThread::Post([s = state_, outcome, error] { s->Finish(outcome, error); });
      return true;
    }
    if (state_->IsDone()) return false;
    state_->Finish(outcome, std::move(error));
    return true;
  }

  std::shared_ptr<State> state_;
};

}  // namespace Engine
