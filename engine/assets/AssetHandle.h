#pragma once
// AssetHandle<T>: the caller's view of an asynchronous load — status, percent complete, the
// result, an error text, a completion callback and an awaitable task. Every handle completes
// on the main thread in a frame after the one that asked for it (never inside the request
// call), so callers can always attach their callback first.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

namespace Engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

namespace Detail {
template <class T>
struct AssetHandleState {
  AsyncOperationStatus status = AsyncOperationStatus::None;
  bool done = false;
  float percent = 0.0f;
  T result{};
  std::string error;
  std::vector<std::function<void()>> completed;
  // Made only when someone asks for a task, so unobserved failures are not reported twice.
  std::optional<CompletionSource<T>> source;
};
}  // namespace Detail

template <class T>
class AssetHandle {
 public:
  using State = Detail::AssetHandleState<T>;

  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr; }
  bool IsDone() const { return state_ && state_->done; }
  AsyncOperationStatus Status() const { return state_ ? state_->status : AsyncOperationStatus::None; }
  /// 0..1; reaches 1 when done.
  float PercentComplete() const { return state_ ? state_->percent : 0.0f; }
  /// The loaded value (default-constructed until it succeeded).
  const T& Result() const {
    static const T empty{};
    return state_ ? state_->result : empty;
  }
  /// Why the load failed ("" otherwise).
  const std::string& Error() const {
    static const std::string none;
    return state_ ? state_->error : none;
  }
  /// Calls fn once the handle is done (in a later frame; at once if it already is).
  void Completed(std::function<void(const AssetHandle<T>&)> fn) const {
    if (!state_ || !fn) return;
    if (state_->done) return fn(*this);
    state_->completed.push_back([self = *this, f = std::move(fn)] { f(self); });
  }
  /// A task that ends with the result, or faults with the error, when the handle completes.
  Task<T> ToTask() const {
    if (!state_) return Task<T>();
    if (!state_->source) {
      state_->source.emplace();
      if (state_->done) Settle();
    }
    return state_->source->GetTask();
  }

  // For the loaders:
  State* Internal() const { return state_.get(); }
  void Finish(AsyncOperationStatus status, T result, std::string error = {}) const {
    if (!state_ || state_->done) return;
    state_->status = status;
    state_->result = std::move(result);
    state_->error = std::move(error);
    state_->percent = 1.0f;
    state_->done = true;
    auto callbacks = std::move(state_->completed);
    for (auto& cb : callbacks) cb();
    if (state_->source) Settle();
  }
  static AssetHandle Make() { return AssetHandle(std::make_shared<State>()); }

 private:
  void Settle() const {
    if (state_->status == AsyncOperationStatus::Succeeded)
      state_->source->TrySetResult(state_->result);
    else
      state_->source->TrySetException(std::make_exception_ptr(std::runtime_error(state_->error)));
  }

  std::shared_ptr<State> state_;
};

}  // namespace Engine
