// Routines belong to their component: they stop with it.
#include <gtest/gtest.h>

#include "engine/scene/SceneModel.h"
#include "engine/scene/Time.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace {

using Engine::SceneObject;
using Engine::Task;

/// Counts frames in a routine, through a nested member task that also touches the component.
class Ticker : public Engine::Behaviour {
 public:
  int ticks = 0;
  int innerTicks = 0;
  Engine::CompletionSource<> never;

  Task<> Inner() {
    for (;;) {
      co_await Engine::NextFrame();
      ++innerTicks;
    }
  }
  // At the second tick it awaits Inner, which never returns, so ticks stays at 2 and from then on
  // only innerTicks grows.
  Task<> Loop() {
    for (;;) {
      co_await Engine::NextFrame();
      ++ticks;
      if (ticks == 2) co_await Inner();
    }
  }

 protected:
  void Start() override { Engine::StartRoutine(this, Loop()); }
};

class RoutineTest : public Testing::TaskFixture {};

// Both ways of ending must stop the whole chain, the loop and the nested task it waits for.
TEST_F(RoutineTest, ADestroyedComponentsRoutineNeverResumes) {
  struct Case {
    const char* name;
    void (*end)(SceneObject* object);
  };
  const Case cases[] = {
      {"destroyed", [](SceneObject* o) { Engine::Destroy(o); }},
      {"deactivated", [](SceneObject* o) { o->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* object = SceneObject::Create("ticker");
    Ticker* ticker = object->AddComponent<Ticker>();
    Step(4);  // Start, then the routine reaches its nested task
    // Makes sure that the nested task is running when the object goes; otherwise only the outer
    // loop would be tested.
    ASSERT_GT(ticker->innerTicks, 0);
    const int ticks = ticker->ticks, inner = ticker->innerTicks;
    // Turns false once the component is destroyed and so tells whether ticker may still be read
    // below.
    Engine::Ref<Ticker> alive(ticker);
    c.end(object);
    Step(5);
    if (alive) {
      EXPECT_EQ(ticker->ticks, ticks);
      EXPECT_EQ(ticker->innerTicks, inner);
      EXPECT_EQ(Engine::RoutineCount(ticker), 0);
      Engine::DestroyImmediate(object);
    }
    // Destroyed: the frames ran with freed memory under the sanitizer had the routine resumed.
    EXPECT_EQ(Engine::Tasks::LiveTaskCount(), 0);
  }
}

// Frame 1 runs Start, frames 2 and 3 tick, frames 4 and 5 tick inside Inner. Stopped after frame
// 2, a keeps 1 tick, while b reaches 2 and 2.
TEST_F(RoutineTest, StopRoutinesEndsOnlyThatOwnersRoutines) {
  SceneObject* object = SceneObject::Create("o");
  auto* a = object->AddComponent<Ticker>();
  auto* b = object->AddComponent<Ticker>();
  Step(2);
  Engine::StopRoutines(a);
  Step(3);
  EXPECT_EQ(a->ticks, 1);
  EXPECT_EQ(b->ticks, 2);
  EXPECT_EQ(b->innerTicks, 2);
  EXPECT_EQ(Engine::RoutineCount(b), 2);  // its loop and the nested task it awaits
}

TEST_F(RoutineTest, ARoutineIsNotStartedOnAnInactiveObject) {
  Testing::LogCapture log;
  SceneObject* object = SceneObject::Create("sleeping");
  auto* t = object->AddComponent<Ticker>();
  object->SetActive(false);
  bool started = false;
  struct Body {
    static Task<> Run(bool& flag) {
      flag = true;
      co_return;
    }
  };
  // Passes a function rather than a task: a task runs up to its first wait as soon as it is
  // created, so the flag would be set before StartRoutine could refuse.
  Task<> r = Engine::StartRoutine(t, [&started] { return Body::Run(started); });
  EXPECT_FALSE(started);
  EXPECT_FALSE(r.IsValid());
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "sleeping"));
}

TEST_F(RoutineTest, ADelayedCallRunsOnceAfterItsTimeUnlessItsOwnerIsGone) {
  int calls = 0, ownedCalls = 0;
  SceneObject* object = SceneObject::Create("owner");
  auto* owner = object->AddComponent<Ticker>();
  Engine::CallAfter(0.5, [&] { ++calls; }).Forget();
  // Bound to the component, so this call is dropped with it, while the one above has no owner and
  // still runs.
  Engine::CallAfter(
      0.5, [&] { ++ownedCalls; }, owner)
      .Forget();
  // Stops just short of the 0.5 s, so the owner is destroyed while both calls are pending.
  StepSeconds(0.45);
  EXPECT_EQ(calls, 0);
  Engine::Destroy(object);
  StepSeconds(1.0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ownedCalls, 0);
}

}  // namespace
