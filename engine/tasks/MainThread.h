#pragma once
// The main thread's dispatch queue. Any thread may post work; the frame loop runs it on the main
// thread at the start of the Routines phase, in the order it was posted. This is how results
// of blocking work done on workers get back to the game.
#include <functional>

namespace Engine::MainThread {

/// Queues fn to run on the main thread in the next Routines phase. Thread-safe.
void Post(std::function<void()> fn);
/// True on the thread that runs the frame loop (the thread that first used tasks until a frame ran).
bool IsCurrent();
/// Runs everything posted so far, now (main thread only; the frame loop calls it each frame).
void Drain();

}  // namespace Engine::MainThread
