#pragma once
// Everything of the task module, and its set-up.
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/Worker.h"

namespace Engine::Tasks {

/// Hooks the scheduler into the frame loop's Routines phase (done on first use anyway) and
/// makes the calling thread the main thread.
void Install();
/// Ends every unfinished task without resuming anything and forgets all waits and posted work
/// (between tests).
void ResetForTests();
/// Number of coroutine tasks that have not finished (diagnostics, tests).
int LiveTaskCount();

}  // namespace Engine::Tasks
