#pragma once
// Time limits for asynchronous tasks. WaitAsync races a task against a delay of timeout
// milliseconds (unscaled time, so a paused game does not stretch it): the delay winning fails
// with Engine::TimeoutError(timeoutMessage) and leaves the task running unobserved; otherwise
// the delay is cancelled and the task's result or error is passed on.
#include <chrono>
#include <string>
#include <utility>

#include "engine/tasks/Combinators.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace Nimbra::Extensions {

struct TaskExtension {
  /// task, unless timeout ms pass first.
  static Engine::Task<> WaitAsync(Engine::Task<> task, int timeout, std::string timeoutMessage) {
    return Engine::WithTimeout(std::move(task), timeout / 1000.0, std::move(timeoutMessage));
  }
  template <class T>
  requires(!std::is_void_v<T>) static Engine::Task<T> WaitAsync(Engine::Task<T> task, int timeout,
                                                                std::string timeoutMessage) {
    Engine::Task<> limited = WaitAsync(Engine::Task<>(task), timeout, std::move(timeoutMessage));
    co_await limited;
    // The task has ended (the wait above rethrows its error); its value is ready.
    T value = task.GetResult();
    co_return value;
  }
};

struct TimeSpanExtension {
  /// A delay of ts in scaled game time, to co_await.
  template <class Rep, class Period>
  static Engine::Task<> GetAwaiter(std::chrono::duration<Rep, Period> ts) {
    return Engine::Delay(std::chrono::duration<double>(ts).count());
  }
};

}  // namespace Nimbra::Extensions
