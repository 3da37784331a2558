#pragma once
// Blocking work (file reads, downloads) off the main thread. The job runs on a worker thread;
// its result comes back through the main-thread queue, so the awaiting task resumes on the
// main thread. Jobs must not touch engine objects (scene objects, components, textures).
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/MainThread.h"

namespace Engine {

namespace Detail {
/// Queues a job for the worker threads (a small pool that grows to a few threads when busy).
void SubmitToWorker(std::function<void()> job);
}  // namespace Detail

/// Blocks until no worker job is queued or running, or seconds of real time have passed (then
/// false). Results the jobs posted arrive in the next frame, as always. For scripted runs, which
/// must see the same frames however fast the machine is.
bool WaitForWorkers(double seconds);

/// Runs job() on a worker; the task ends on the main thread with its result or exception. A job
/// that takes a CancellationToken gets token, to stop early; cancelling token cancels the task
/// at once and drops the job's result. job and its captures are destroyed on the worker.
template <class F>
auto RunOnWorker(F job, CancellationToken token = {}) {
  constexpr bool kTakesToken = std::is_invocable_v<F&, CancellationToken>;
  using R =
      typename std::conditional_t<kTakesToken, std::invoke_result<F&, CancellationToken>, std::invoke_result<F&>>::type;
  CompletionSource<R> source;
  Task<R> task = source.GetTask();
  if (token.CanBeCanceled())
    task.StateUnchecked()->AddGuard(std::make_shared<Detail::Guard>(Detail::Guard{nullptr, nullptr, token}));
  struct Job {
    F fn;
    CompletionSource<R> source;
    CancellationToken token;
  };
  auto work = std::make_shared<Job>(Job{std::move(job), std::move(source), token});
  Detail::SubmitToWorker([work] {
    CompletionSource<R> done = std::move(work->source);  // the worker keeps no handle once posted
    try {
      if constexpr (std::is_void_v<R>) {
        if constexpr (kTakesToken)
          work->fn(work->token);
        else
          work->fn();
        MainThread::Post([done]() mutable { done.TrySetResult(); });
      } else {
        auto value = [&] {
          if constexpr (kTakesToken)
            return std::make_shared<R>(work->fn(work->token));
          else
            return std::make_shared<R>(work->fn());
        }();
        MainThread::Post([done, value]() mutable { done.TrySetResult(std::move(*value)); });
      }
    } catch (...) {
      MainThread::Post([done, error = std::current_exception()]() mutable { done.TrySetException(error); });
    }
  });
  return task;
}

}  // namespace Engine
