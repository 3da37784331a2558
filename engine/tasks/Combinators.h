#pragma once
// Waiting for several tasks, and for a task with a time limit.
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

namespace Engine {

/// Ends when the first of tasks ends (in any way), with its index. The others keep running.
/// An empty list faults with std::invalid_argument.
Task<int> WhenAny(std::vector<Task<>> tasks);
template <class... T>
Task<int> WhenAny(const Task<T>&... tasks) {
  return WhenAny(std::vector<Task<>>{Task<>(tasks)...});
}

/// Ends when every task has ended; then rethrows the first error (by position), if any.
Task<> WhenAll(std::vector<Task<>> tasks);
template <class... T>
Task<> WhenAll(const Task<T>&... tasks) {
  return WhenAll(std::vector<Task<>>{Task<>(tasks)...});
}

/// Which clock a time limit runs on.
enum class TimeoutClock { Scaled, Unscaled };

/// Passes on task's result or error, unless seconds pass first: then it fails with
/// TimeoutError(message) and task keeps running unobserved. The limit runs on unscaled time by
/// default, so pausing the game does not stretch it.
Task<> WithTimeout(Task<> task, double seconds, std::string message, TimeoutClock clock = TimeoutClock::Unscaled);
template <class T>
requires(!std::is_void_v<T>) Task<T> WithTimeout(Task<T> task, double seconds, std::string message,
                                                 TimeoutClock clock = TimeoutClock::Unscaled) {
  Task<> limited = WithTimeout(Task<>(task), seconds, std::move(message), clock);
  co_await limited;
  co_return co_await task;
}

}  // namespace Engine
