#pragma once
// Routines: tasks that belong to a component. A routine ends (its code never runs again) when
// its owner is destroyed or the owner's object becomes inactive; tasks it awaits directly end
// with it. The check runs before every resume and once per frame.
#include <functional>

#include "engine/tasks/Task.h"

namespace Engine {

/// Ties a running task to owner and returns it. An inactive or null owner logs a warning and
/// the task ends at its first wait.
Task<> StartRoutine(Component* owner, Task<> routine);
/// Starts the routine made by makeRoutine only when owner is alive and active (its code does
/// not start otherwise; a warning is logged and an empty task returned).
template <class F>
requires std::is_invocable_v<F&> Task<> StartRoutine(Component* owner, F makeRoutine);
/// Ends every routine started for owner.
void StopRoutines(Component* owner);
/// Number of unfinished routines of owner.
int RoutineCount(Component* owner);

/// Calls action after seconds of scaled game time (checked once per frame). With an owner it
/// is a routine of that owner and is dropped with it. Cancel the returned task to drop it.
Task<> CallAfter(double seconds, std::function<void()> action, Component* owner = nullptr);

namespace Detail {
bool CanStartRoutine(Component* owner);
}

template <class F>
requires std::is_invocable_v<F&> Task<> StartRoutine(Component* owner, F makeRoutine) {
  if (!Detail::CanStartRoutine(owner)) return {};
  return StartRoutine(owner, Task<>(makeRoutine()));
}

}  // namespace Engine
