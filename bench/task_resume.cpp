// Cost of resuming many waiting tasks in one frame: routines that wait a frame at a time, and
// delays that are still waiting (checked but not resumed).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Debug.h"
#include "engine/scene/FrameLoop.h"
#include "engine/tasks/Tasks.h"

namespace {

using namespace Engine;

Task<> EveryFrame(long& counter) {
  for (;;) {
    co_await NextFrame();
    ++counter;
  }
}

void SetUpLoop() {
  Debug::SetConsoleEnabled(false);
  FrameLoop::SetClock(std::make_shared<SteppingClock>(1.0 / 60.0));
  Tasks::Install();
}

void BM_ResumeEveryFrame(benchmark::State& state) {
  SetUpLoop();
  long counter = 0;
  for (int i = 0; i < state.range(0); ++i) EveryFrame(counter).Forget();
  for (auto _ : state) FrameLoop::Tick();
  state.SetItemsProcessed(counter);
  Tasks::ResetForTests();
}
BENCHMARK(BM_ResumeEveryFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PendingDelays(benchmark::State& state) {
  SetUpLoop();
  for (int i = 0; i < state.range(0); ++i) Delay(1e9).Forget();
  for (auto _ : state) FrameLoop::Tick();
  Tasks::ResetForTests();
}
BENCHMARK(BM_PendingDelays)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
