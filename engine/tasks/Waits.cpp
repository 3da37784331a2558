/*
 * Makes each wait a small coroutine that binds the caller's token, then suspends on one awaitable,
 * whose Register adds an entry to the scheduler's list. Being coroutines they start when called,
 * so delays count from the call, not from the co_await.
 */
#include "engine/tasks/Waits.h"

namespace Engine {
namespace {

struct TimeAwaitable : Detail::EngineAwaitable {
  Detail::Clock clock;
  double until;
  bool Ready() { return false; }  // even a zero delay waits for the Routines phase
  void Register(const std::shared_ptr<Detail::TaskStateBase>& s, unsigned id) {
    Detail::AddTimeWait(s, id, clock, until);
  }
  void Result() {}
};

Task<> DelayOn(Detail::Clock clock, double seconds, CancellationToken token) {
  // Delay(2.0) called at game time 10 gives until 12; awaited only at 11, it waits one more
  // second.
  const double until = Detail::Now(clock) + seconds;
  co_await BindCancellation(std::move(token));
  co_await TimeAwaitable{{}, clock, until};
}

}  // namespace

Task<> Delay(double seconds, CancellationToken token) {
  return DelayOn(Detail::Clock::Scaled, seconds, std::move(token));
}
Task<> DelayUnscaled(double seconds, CancellationToken token) {
  return DelayOn(Detail::Clock::Unscaled, seconds, std::move(token));
}
Task<> DelayRealtime(double seconds, CancellationToken token) {
  return DelayOn(Detail::Clock::Realtime, seconds, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
  // An already cancelled token throws here, before the condition is ever tested.
  co_await BindCancellation(std::move(token));
  Detail::PredicateAwaitable wait{{}, std::move(condition)};
  co_await std::move(wait);
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
  co_await BindCancellation(std::move(token));
  // Named, not a temporary in the co_await: g++ 12 destroys such temporaries twice.
  Detail::PredicateAwaitable wait{{}, [condition = std::move(condition)] { return !condition(); }};
  // A condition that is already false ends the wait without suspending.
  co_await std::move(wait);
}

}  // namespace Engine
