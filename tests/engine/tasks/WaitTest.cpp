// Waiting for frames, game time, conditions and engine operations.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace {

using Engine::Task;
using Engine::Time;

// Each test starts a coroutine task, advances the engine with Step, and compares the moment it
// resumed with the clock or the frame counter. Tasks run as soon as they are created and stop at
// their first wait, so whatever happens before the first Step belongs to the start, not to a
// frame. Later steps resume them, and the results come back through references or through the task
// itself.
class WaitTest : public Testing::TaskFixture {};

Task<> RecordAfter(Task<> wait, double& resumedAt) {
  co_await wait;
  resumedAt = Time::GameTime();
}

TEST_F(WaitTest, DelaysResumeAfterExactlyTheirTimeOnTheirClock) {
  struct Case {
    const char* name;
    float timeScale;
    double seconds;
    Task<> (*make)(double, Engine::CancellationToken);
    double unscaledElapsed;  // what the loop clock advances until the resume
  };
  const Case cases[] = {
      {"scaled", 1.0f, 0.5, &Engine::Delay, 0.5},
      {"scaled at half speed", 0.5f, 0.5, &Engine::Delay, 1.0},
      {"unscaled at half speed", 0.5f, 0.5, &Engine::DelayUnscaled, 0.5},
      {"zero waits for this frame's routines", 1.0f, 0.0, &Engine::Delay, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Time::SetTimeScale(c.timeScale);
    Step();  // start from inside running time
    const double start = Time::UnscaledTime();
    // A negative value means not resumed yet, since game time is never below zero here; the loop
    // below ends on it.
    double resumedAt = -1;
    double unscaledAtResume = -1;
    Task<> t = RecordAfter(c.make(c.seconds, {}), resumedAt);
    for (int i = 0; i < 200 && resumedAt < 0; ++i) {
      Step();
      unscaledAtResume = Time::UnscaledTime();
    }
    ASSERT_TRUE(t.IsSucceeded());
    // The first frame at or past the target; never a frame early.
    EXPECT_NEAR(unscaledAtResume - start, std::max(c.unscaledElapsed, kFrame), 1e-5);
  }
}

TEST_F(WaitTest, AZeroDelayAwaitedInsideTheRoutinesPhaseWaitsOneFrame) {
  // A loop of zero delays must not spin within one frame.
  struct Counter {
    static Task<> Run(int& rounds) {
      for (;;) {
        co_await Engine::Delay(0);
        ++rounds;
      }
    }
  };
  int rounds = 0;
  Task<> loop = Counter::Run(rounds);
  Step(3);
  EXPECT_EQ(rounds, 3);
  loop.Cancel();
}

TEST_F(WaitTest, FrameWaitsCountFrames) {
  struct Body {
    static Task<> Run(std::vector<int>& frames) {
      co_await Engine::NextFrame();
      frames.push_back(Time::FrameCount());
      co_await Engine::WaitFrames(3);
      frames.push_back(Time::FrameCount());
      co_await Engine::WaitFrames(0);  // does not wait
      frames.push_back(Time::FrameCount());
    }
  };
  Step();
  // Declared before the task, because the coroutine keeps a reference to it across its waits.
  std::vector<int> frames;
  Task<> t = Body::Run(frames);
  Step(5);
  // The task starts in frame 1, so NextFrame gives 2, three more frames give 5, and the zero wait
  // adds 5 again.
  EXPECT_EQ(frames, (std::vector<int>{2, 5, 5}));
  EXPECT_TRUE(t.IsSucceeded());
}

TEST_F(WaitTest, ConditionsAreCheckedOncePerFrameAndTheirErrorsFaultTheWait) {
  int calls = 0;
  bool open = false;
  Task<> until = Engine::WaitUntil([&] {
    ++calls;
    return open;
  });
  Step(2);
  EXPECT_FALSE(until.IsDone());
  EXPECT_EQ(calls, 3);  // once at the start, once per frame
  open = true;
  Step();
  EXPECT_TRUE(until.IsSucceeded());

  Task<> failing = Engine::WaitWhile([&]() -> bool {
    // The wait starts in frame 3 and passes in 4; in frame 5 the predicate throws, and the
    // exception is stored until GetResult rethrows it.
    if (Time::FrameCount() > 4) throw std::runtime_error("sensor broke");
    return true;
  });
  Step(3);
  ASSERT_TRUE(failing.IsFaulted());
  EXPECT_THROW(failing.GetResult(), std::runtime_error);
}

TEST_F(WaitTest, ASceneLoadCanBeAwaited) {
  Engine::SceneManager::Register("Target", [](Engine::Scene&) {});
  struct Body {
    static Task<std::string> Run() {
      co_await Engine::SceneManager::LoadSceneAsync("Target");
      co_return Engine::SceneManager::GetActiveScene().Name();
    }
  };
  Task<std::string> t = Body::Run();
  ASSERT_TRUE(StepUntil([&] { return t.IsDone(); }));
  EXPECT_EQ(t.GetResult(), "Target");
}

}  // namespace
