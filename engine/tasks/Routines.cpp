/*
 * Ties tasks to components by giving the task state a guard that holds the owner's life token. The
 * scheduler ends a task whose guard no longer holds, while stopping and counting search its
 * owner-bound list for guards with the same token. Delayed calls are an ordinary coroutine put
 * through the same binding.
 */
#include "engine/tasks/Routines.h"

#include "engine/app/Debug.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Waits.h"

namespace Engine {

namespace Detail {
bool CanStartRoutine(Component* owner) {
  if (!owner) {
    Debug::LogWarning("a routine was started without an owner");
    return false;
  }
  const SceneObject* object = owner->GetSceneObject();
  if (!object || !object->ActiveInHierarchy() || owner->IsDestroyPending()) {
    Debug::LogWarning("routine not started: the object '" + (object ? object->Name() : owner->Name()) +
                      "' is inactive or being destroyed");
    return false;
  }
  return true;
}
}  // namespace Detail

Task<> StartRoutine(Component* owner, Task<> routine) {
  auto state = routine.StateUnchecked();
  if (!state || state->IsDone()) return routine;
  if (!Detail::CanStartRoutine(owner)) {
    // A coroutine passed in has already run to its first wait, so this ends it there; one still
    // executing is only marked and ends at its next wait.
    routine.Cancel();
    return routine;
  }
  state->AddGuard(std::make_shared<Detail::Guard>(Detail::Guard{owner->Token(), owner, {}}));
  return routine;
}

namespace {
bool OwnedBy(const Detail::TaskStateBase& state, const Component* owner) {
  for (const auto& g : state.guards)
    if (g->life == owner->Token()) return true;
  return false;
}
}  // namespace

void StopRoutines(Component* owner) {
  if (!owner) return;
  // The done test is repeated because cancelling one task runs its continuations, which may finish
  // others in this list.
  for (const auto& state : Detail::OwnerBoundTasks())
    if (!state->IsDone() && OwnedBy(*state, owner)) Detail::CancelTask(state);
}

int RoutineCount(Component* owner) {
  if (!owner) return 0;
  int n = 0;
  for (const auto& state : Detail::OwnerBoundTasks()) n += !state->IsDone() && OwnedBy(*state, owner);
  return n;
}

namespace {
Task<> CallAfterBody(double seconds, std::function<void()> action) {
  co_await Delay(seconds);
  if (action) action();
}
}  // namespace

Task<> CallAfter(double seconds, std::function<void()> action, Component* owner) {
  Task<> call = CallAfterBody(seconds, std::move(action));
  return owner ? StartRoutine(owner, call) : call;
}

}  // namespace Engine
