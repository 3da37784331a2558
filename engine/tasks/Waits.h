#pragma once
// What a task can wait for. The frame loop checks waits once per frame, in the Routines phase
// (after Update, before LateUpdate). Time waits resume in the first frame whose clock has
// reached the target, so with a stepping clock a delay of d seconds resumes after exactly the
// frames that make up d.
#include <functional>
#include <memory>

#include "engine/tasks/Task.h"

namespace Engine {

namespace Detail {
struct FrameAwaitable : EngineAwaitable {
  int frames;
  bool Ready() { return frames <= 0; }
  void Register(const std::shared_ptr<TaskStateBase>& s, unsigned id) { AddFrameWait(s, id, frames); }
  void Result() {}
};
}  // namespace Detail

/// co_await NextFrame(): resume in the next frame's Routines phase.
inline Detail::FrameAwaitable NextFrame() { return {{}, 1}; }
/// co_await WaitFrames(n): resume n frames later (n <= 0 does not wait).
inline Detail::FrameAwaitable WaitFrames(int frames) { return {{}, frames}; }

/// A task that ends after seconds of scaled game time (Time::GameTime), or is cancelled with
/// token. A time scale of 0 holds it. Zero or less ends in this frame's Routines phase.
Task<> Delay(double seconds, CancellationToken token = {});
/// The same in unscaled time (Time::UnscaledTime): ignores the time scale.
Task<> DelayUnscaled(double seconds, CancellationToken token = {});
/// The same in the loop clock's real time (Time::RealtimeSinceStartup).
Task<> DelayRealtime(double seconds, CancellationToken token = {});
/// A task that ends once condition returns true (checked now, then once per frame). An
/// exception from condition faults the task.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
/// A task that ends once condition returns false.
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});

/// A task that ends when the operation reports IsDone() (checked once per frame), e.g. the
/// AsyncOperation of SceneManager::LoadSceneAsync. A null operation counts as done.
template <class Op>
Task<> WaitFor(std::shared_ptr<Op> operation, CancellationToken token = {}) {
  co_await BindCancellation(token);
  co_await operation;
}

}  // namespace Engine
