/*
 * Wakes suspended coroutines from the frame loop and holds the shared lists behind that. Each
 * Routines phase runs posted jobs, cancels bound tasks that lost their owner, then tests the
 * registered waits. A wake-up goes through ResumeTask, which matches its id against the state's
 * current suspendId, so an old one does nothing. A task that returns, fails or is cancelled passes
 * through Finish, whose continuations wake the tasks awaiting it. The lists have no lock and
 * belong to the main thread; other threads must go through MainThread::Post.
 */
#include <algorithm>
#include <unordered_set>

#include "engine/app/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Tasks.h"

namespace Engine {
namespace Detail {

void SetMainThread();
void DropPostedWork();

namespace {

struct Wait {
  enum class Kind { Frame, Time, Predicate };
  std::weak_ptr<TaskStateBase> state;
  unsigned id;
  Kind kind;
  Clock clock = Clock::Scaled;
  double until = 0.0;  // time, or frame number
  std::function<bool()> done;
};

struct Scheduler {
  std::unordered_set<TaskStateBase*> frames;  // coroutines that have not finished
  std::vector<Wait> waits;
  std::vector<std::weak_ptr<TaskStateBase>> watched;  // owner-bound tasks
  bool installed = false;
  bool resetting = false;
};

Scheduler& S() {
  static auto* scheduler = new Scheduler();  // never freed: tasks may outlive static destruction
  return *scheduler;
}

// Lets a wait end in the frame that misses its time only by rounding: with until 1.0, a clock at
// 0.9999995 already counts as over.
constexpr double kTimeTolerance = 1e-6;

void LogFailure(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogException("unknown error in a task");
  }
}

void SweepOwners() {
  auto& s = S();
  auto list = s.watched;  // cancelling may add more
  for (auto& w : list) {
    auto state = w.lock();
    if (state && !state->IsDone() && !state->executing && !state->Wanted()) CancelTask(state);
  }
  std::erase_if(s.watched, [](const std::weak_ptr<TaskStateBase>& w) {
    auto state = w.lock();
    return !state || state->IsDone();
  });
}

bool WaitOver(Wait& w) {
  switch (w.kind) {
    case Wait::Kind::Frame:
      return Time::FrameCount() >= static_cast<int>(w.until);
    case Wait::Kind::Time:
      return Now(w.clock) + kTimeTolerance >= w.until;
    case Wait::Kind::Predicate:
      return w.done();
  }
  return true;
}

void RunWaits() {
  auto& s = S();
  std::vector<Wait> pending;
  pending.swap(s.waits);  // waits added while resuming are checked next frame
  std::vector<Wait> kept;
  kept.reserve(pending.size());
  for (auto& w : pending) {
    auto state = w.state.lock();
    if (!state || !state->frame || state->suspendId != w.id) continue;  // gone or moved on
    bool over = false;
    try {
      over = WaitOver(w);
    } catch (...) {
      // A throwing condition ends the wait, and Awaiter::await_resume rethrows the exception
      // inside the waiting coroutine.
      state->resumeError = std::current_exception();
      over = true;
    }
    if (over)
      ResumeTask(std::move(state), w.id);
    else
      kept.push_back(std::move(w));
  }
  kept.insert(kept.end(), std::make_move_iterator(s.waits.begin()), std::make_move_iterator(s.waits.end()));
  s.waits = std::move(kept);
}

// Posted jobs go first so their results and cancellations count this frame. Sweeping before the
// waits ends a bound task whose owner has gone without calling its condition again.
void RunRoutinesPhase() {
  SetMainThread();
  MainThread::Drain();
  SweepOwners();
  RunWaits();
}

void EnsureInstalled() {
  auto& s = S();
  if (s.installed) return;
  s.installed = true;
  SetMainThread();
  FrameLoop::AddSystem(FramePhase::Routines, "tasks", &RunRoutinesPhase, 0);
}

}  // namespace

bool Guard::Wanted() const {
  if (token.IsCancellationRequested()) return false;
  if (!life) return true;
  // component may dangle after its owner dies, so this test has to precede the call below.
  if (!life->alive) return false;
  const SceneObject* owner = component->GetSceneObject();
  return owner && owner->ActiveInHierarchy();
}

TaskStateBase::~TaskStateBase() {
  if (status == TaskStatus::Faulted && !observed && error) LogFailure(error);
}

bool TaskStateBase::Wanted() const {
  if (cancelRequested) return false;
  for (const auto& g : guards)
    if (!g->Wanted()) return false;
  return true;
}

void TaskStateBase::OnDone(std::function<void()> fn) {
  if (IsDone())
    fn();
  else
    continuations.push_back(std::move(fn));
}

void TaskStateBase::Finish(TaskStatus outcome, std::exception_ptr failure) {
  if (IsDone()) return;
  // The outcome is set before any continuation runs, as awaiting tasks read it when resumed, and
  // an OnDone made from one is called at once.
  status = outcome;
  error = std::move(failure);
  for (auto& [token, id] : tokenRegistrations) token.Unregister(id);
  tokenRegistrations.clear();
  guards.clear();
  auto list = std::move(continuations);
  continuations.clear();
  for (auto& next : list) {
    try {
      next();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    } catch (...) {
      Debug::LogException("unknown error after a task ended");
    }
  }
}

void TaskStateBase::AddGuard(const std::shared_ptr<const Guard>& guard) {
  if (!guard || IsDone()) return;
  // A task awaited again by the same parent is offered the same guards; a second entry would
  // register the token callback twice.
  if (std::find(guards.begin(), guards.end(), guard) != guards.end()) return;
  guards.push_back(guard);
  if (guard->token.CanBeCanceled()) {
    std::weak_ptr<TaskStateBase> self = weak_from_this();
    const int id = guard->token.Register([self] {
      if (auto s = self.lock()) CancelTask(std::move(s));
    });
    if (id) tokenRegistrations.emplace_back(guard->token, id);
  }
  // A token calls back when cancelled, but an owner does not, so its task is polled by
  // SweepOwners.
  if (guard->life) WatchOwner(shared_from_this());
}

void TaskStateBase::ThrowIfFailed() {
  observed = true;
  if (status == TaskStatus::Faulted && error) std::rethrow_exception(error);
  if (status == TaskStatus::Canceled) throw TaskCanceledError();
}

void ResumeTask(std::shared_ptr<TaskStateBase> state, unsigned suspendId) {
  if (!state || S().resetting) return;
  // Wake-up 3 is ignored once the task waits under suspendId 4. The executing test matters because
  // resuming a coroutine that is not suspended is undefined.
  if (!state->frame || state->executing || state->suspendId != suspendId) return;
  if (!state->Wanted()) {
    CancelTask(std::move(state));
    return;
  }
  state->executing = true;
  state->frame.resume();  // returns when it waits again or has finished
}

void CancelTask(std::shared_ptr<TaskStateBase> state) {
  if (!state || state->IsDone()) return;
  if (!state->frame) {
    state->Finish(TaskStatus::Canceled, nullptr);
    return;
  }
  // A running frame cannot be destroyed under itself. If the body returns without waiting again,
  // its normal outcome stands.
  if (state->executing) {
    state->cancelRequested = true;  // it ends at its next wait
    return;
  }
  // Cleared before destroy so that a local's destructor calling back into CancelTask or ResumeTask
  // cannot touch the frame again. Finish comes last, so awaiting tasks run after those locals are
  // gone.
  std::coroutine_handle<> frame = std::exchange(state->frame, nullptr);
  S().frames.erase(state.get());
  frame.destroy();
  state->Finish(TaskStatus::Canceled, nullptr);
}

void PostCancel(const std::shared_ptr<TaskStateBase>& state) {
  MainThread::Post([w = std::weak_ptr<TaskStateBase>(state)] {
    if (auto s = w.lock()) CancelTask(std::move(s));
  });
}

void RegisterFrame(TaskStateBase* state) {
  EnsureInstalled();
  S().frames.insert(state);
}

void UnregisterFrame(TaskStateBase* state) { S().frames.erase(state); }

void WatchOwner(const std::shared_ptr<TaskStateBase>& state) {
  if (state->watched) return;
  state->watched = true;
  S().watched.push_back(state);
}

// Hands out a copy with strong references, so callers can cancel tasks while looping over it.
std::vector<std::shared_ptr<TaskStateBase>> OwnerBoundTasks() {
  std::vector<std::shared_ptr<TaskStateBase>> out;
  for (auto& w : S().watched)
    if (auto s = w.lock(); s && !s->IsDone()) out.push_back(std::move(s));
  return out;
}

double Now(Clock clock) {
  switch (clock) {
    case Clock::Scaled:
      return Time::GameTime();
    case Clock::Unscaled:
      return Time::UnscaledTime();
    case Clock::Realtime:
      return Time::RealtimeSinceStartup();
  }
  return Time::GameTime();
}

void AddFrameWait(std::weak_ptr<TaskStateBase> state, unsigned id, int frames) {
  EnsureInstalled();
  // Frame 10 with frames 2 gives until 12: the phase in frame 11 keeps the wait and the one in
  // frame 12 ends it.
  S().waits.push_back(
      {std::move(state), id, Wait::Kind::Frame, Clock::Scaled, static_cast<double>(Time::FrameCount() + frames), {}});
}

void AddTimeWait(std::weak_ptr<TaskStateBase> state, unsigned id, Clock clock, double until) {
  EnsureInstalled();
  S().waits.push_back({std::move(state), id, Wait::Kind::Time, clock, until, {}});
}

void AddPredicateWait(std::weak_ptr<TaskStateBase> state, unsigned id, std::function<bool()> done) {
  EnsureInstalled();
  S().waits.push_back({std::move(state), id, Wait::Kind::Predicate, Clock::Scaled, 0.0, std::move(done)});
}

}  // namespace Detail

namespace Tasks {

void Install() {
  Detail::EnsureInstalled();
  // EnsureInstalled returns early when already hooked in, so the calling thread is set here too.
  Detail::SetMainThread();
}

void ResetForTests() {
  auto& s = Detail::S();
  s.resetting = true;
  // Destroying a frame can finish others' waits but resumes nothing while resetting.
  int guard = 0;
  // Begins afresh each round because a cancel erases entries and may end or start other tasks; the
  // count stops a cleanup that keeps starting new ones.
  while (!s.frames.empty() && guard++ < 1000000) {
    Detail::TaskStateBase* state = *s.frames.begin();
    // CancelTask would only mark a running task and leave its entry, so the loop would keep
    // meeting it.
    if (state->executing) {
      s.frames.erase(state);
      continue;
    }
    Detail::CancelTask(state->shared_from_this());
  }
  s.frames.clear();
  s.waits.clear();
  s.watched.clear();
  Detail::DropPostedWork();
  s.resetting = false;
}

int LiveTaskCount() { return static_cast<int>(Detail::S().frames.size()); }

}  // namespace Tasks
}  // namespace Engine
