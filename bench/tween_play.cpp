// Cost of one frame of the tween player with as many live tweens as the game reserves room
// for (3000) and with a tenth of that, plus the cost of starting and killing one tween.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/scene/FrameLoop.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace Engine;

void SetUpLoop() {
  Debug::SetConsoleEnabled(false);
  FrameLoop::SetClock(std::make_shared<SteppingClock>(1.0 / 60.0));
  Tweens::SetCapacity(3000, 200);
}

void BM_TweenFrame(benchmark::State& state) {
  SetUpLoop();
  std::vector<float> values(static_cast<size_t>(state.range(0)));
  for (auto& v : values)
    Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
  for (auto _ : state) FrameLoop::Tick();
  benchmark::DoNotOptimize(values.data());
  Tweens::ResetForTests();
}
BENCHMARK(BM_TweenFrame)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_TweenStartAndKill(benchmark::State& state) {
  SetUpLoop();
  float v = 0.0f;
  for (auto _ : state) {
    Tween t = Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f);
    t.Kill();
  }
  Tweens::ResetForTests();
}
BENCHMARK(BM_TweenStartAndKill);

}  // namespace
