// Tasks awaiting tasks: results, errors, cancellation, any-of and time limits.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/scene/Time.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace {

using Engine::CancellationSource;
using Engine::CompletionSource;
using Engine::Task;
using Engine::TaskStatus;
using Engine::Time;

// Checks coroutine tasks by driving them from the test body, which completes sources by hand,
// steps frames or cancels, then reads the state of the returned tasks. A coroutine starts inside
// the call that creates it, so its first effects can be checked before a frame is stepped. Delays
// and time limits advance only through Step and StepSeconds, which keeps the timings exact. Worker
// threads run in real time, so those tests wait for a condition first and step frames afterwards.
// Objects that a coroutine takes by reference must outlive it.
class TaskTest : public Testing::TaskFixture {};

// C++ does not fix which operand of + is awaited first, so callers must not count on a being
// awaited before b. The tasks are taken by value, so the coroutine holds its own handles while it
// is suspended.
Task<int> Add(Task<int> a, Task<int> b) { co_return co_await a + co_await b; }

// Waits one frame before throwing, so the caller gets a task that is still running and the error
// arrives later. The text is taken by value because it is read after the suspension, when a
// reference to the caller's temporary would dangle.
Task<int> Fail(std::string why) {
  co_await Engine::NextFrame();
  throw std::runtime_error(why);
}

TEST_F(TaskTest, ATaskRunsAtOnceUntilItWaitsAndPassesItsResultOn) {
  CompletionSource<int> a, b;
  Task<int> sum = Add(a.GetTask(), b.GetTask());
  EXPECT_EQ(sum.Status(), TaskStatus::Running);
  a.TrySetResult(2);
  EXPECT_FALSE(sum.IsDone());
  b.TrySetResult(40);
  ASSERT_TRUE(sum.IsSucceeded());  // resumed by the completion itself, no frame needed
  EXPECT_EQ(sum.GetResult(), 42);
  EXPECT_FALSE(a.TrySetResult(7));  // a second outcome is refused
  // Counted while a, b and sum are still in scope: holding a handle to a finished task does not
  // make it live.
  EXPECT_EQ(Engine::Tasks::LiveTaskCount(), 0);
}

TEST_F(TaskTest, ErrorsReachTheAwaiterAndOnlyUnseenOnesAreLogged) {
  // C++ has no local functions, so a coroutine used by a single test is a static member of a local
  // struct.
  struct Catcher {
    static Task<std::string> Run() {
      try {
        co_await Fail("seen");
      } catch (const std::runtime_error& e) {
        co_return e.what();
      }
      // Reached only if Fail did not throw; the result would then differ from "seen" and the test
      // would fail.
      co_return "nothing";
    }
  };
  // Must exist before the tasks run, so that it catches whatever they log.
  Testing::LogCapture log;
  Task<std::string> caught = Catcher::Run();
  // Forget gives up the task without an awaiter, so this error has nowhere to go but the log.
  Fail("nobody looked").Forget();
  Step(2);
  ASSERT_TRUE(caught.IsSucceeded());
  EXPECT_EQ(caught.GetResult(), "seen");
  EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "nobody looked"));
  EXPECT_FALSE(log.Contains(Engine::LogType::Exception, "seen"));
  EXPECT_EQ(log.Count(Engine::LogType::Exception), 1);
}

struct Progress {
  int before = 0;
  int after = 0;
  bool sawCancel = false;
};

// The two counters show where the task stopped: before 1 and after 0 means it entered the wait and
// never came out.
Task<> Worker(Task<> wait, Progress& p) {
  ++p.before;
  co_await wait;
  ++p.after;
}

// Catching the cancellation lets this task end normally, which is why the test expects it to
// succeed although the task it watched was cancelled.
Task<> Watcher(Task<> watched, Progress& p) {
  try {
    co_await watched;
  } catch (const Engine::TaskCanceledError&) {
    p.sawCancel = true;
  }
}

TEST_F(TaskTest, ACancelledTaskNeverResumesAndItsAwaiterSeesTheCancellation) {
  // The cancel functions capture nothing, so they convert to plain function pointers. One row
  // cancels the waiting task itself, the other cancels the delay it awaits, and both must look the
  // same from outside.
  struct Case {
    const char* name;
    void (*cancel)(Task<>& task, CancellationSource& source);
  };
  const Case cases[] = {
      {"task.Cancel", [](Task<>& t, CancellationSource&) { t.Cancel(); }},
      {"token of its delay", [](Task<>&, CancellationSource& s) { s.Cancel(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::LogCapture log;
    CancellationSource source;
    Progress p;
    Task<> work = Worker(Engine::Delay(0.1, source.Token()), p);
    Task<> watcher = Watcher(work, p);
    Step();
    c.cancel(work, source);
    EXPECT_TRUE(work.IsCanceled());
    EXPECT_TRUE(p.sawCancel);  // told before Cancel returned
    // Runs well past the 0.1 s delay: a timer that still resumed the worker would raise after to
    // 1.
    StepSeconds(0.5);
    EXPECT_EQ(p.before, 1);
    EXPECT_EQ(p.after, 0);
    EXPECT_TRUE(watcher.IsSucceeded());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0);  // cancellation is not an error
  }
}

TEST_F(TaskTest, BindingAnAlreadyCancelledTokenEndsTheTaskBeforeItsNextLine) {
  struct Body {
    static Task<> Run(Engine::CancellationToken token, bool& ran) {
      co_await Engine::BindCancellation(token);
      ran = true;
    }
  };
  CancellationSource source;
  // Cancelled before the task starts, so the bind finds the token already set and the task ends
  // inside the call to Run.
  source.Cancel();
  bool ran = false;
  Task<> t = Body::Run(source.Token(), ran);
  EXPECT_TRUE(t.IsCanceled());
  EXPECT_FALSE(ran);
}

TEST_F(TaskTest, WhenAnyReportsTheFirstToEnd) {
  CompletionSource<> never;
  // The result is the zero-based position of the winner. After 0.15 s position 0 is still pending
  // and position 1 needs 0.2 s, so the 0.1 s delay at position 2 wins.
  Task<int> first = Engine::WhenAny(never.GetTask(), Engine::Delay(0.2), Engine::Delay(0.1));
  StepSeconds(0.15);
  ASSERT_TRUE(first.IsSucceeded());
  EXPECT_EQ(first.GetResult(), 2);
  EXPECT_TRUE(Engine::WhenAny(std::vector<Task<>>{}).IsFaulted());
  (void)Engine::WhenAny(std::vector<Task<>>{}).Error();
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskThenPassesOnTheFirstError) {
  Task<> all = Engine::WhenAll(Engine::Delay(0.1), Fail("late"), Engine::Delay(0.3));
  // Fail has thrown by now, but the 0.3 s delay still runs, so the combined task must not have
  // ended early.
  StepSeconds(0.2);
  EXPECT_FALSE(all.IsDone());
  StepSeconds(0.2);
  ASSERT_TRUE(all.IsFaulted());
  EXPECT_THROW(all.GetResult(), std::runtime_error);
}

TEST_F(TaskTest, ATimeLimitFailsWithItsMessageOrPassesTheResultOn) {
  CompletionSource<int> never;
  Task<int> late = Engine::WithTimeout(never.GetTask(), 0.25, "Fetch timeout!");
  Task<int> quick = Engine::WithTimeout(Engine::FromResult(5), 0.25, "unused");
  CompletionSource<int> failing;
  Task<int> failed = Engine::WithTimeout(failing.GetTask(), 0.25, "unused");
  failing.TrySetException(std::make_exception_ptr(std::logic_error("service down")));
  Time::SetTimeScale(0.0f);  // a paused game does not hold an unscaled limit
  // At 60 frames a second these 15 steps count as 14/60 s, and the next one reaches 15/60 s,
  // exactly the limit.
  Step(15);                  // 0.2333 s
  EXPECT_FALSE(late.IsDone());
  Step(1);  // 0.25 s
  ASSERT_TRUE(late.IsFaulted());
  // EXPECT_THROW would check the type but not the message, so the error is caught by hand.
  try {
    late.GetResult();
    FAIL() << "no timeout";
  } catch (const Engine::TimeoutError& e) {
    EXPECT_STREQ(e.what(), "Fetch timeout!");
  }
  EXPECT_EQ(quick.GetResult(), 5);
  EXPECT_THROW(failed.GetResult(), std::logic_error);
  EXPECT_EQ(never.GetTask().Status(), TaskStatus::Running);  // the slow task is left alone
}

TEST_F(TaskTest, AFinishedTimeLimitLeavesNoTimerBehind) {
  CompletionSource<> source;
  Task<> limited = Engine::WithTimeout(source.GetTask(), 10.0, "unused");
  EXPECT_GT(Engine::Tasks::LiveTaskCount(), 0);
  // Ends the task long before its 10 s limit. No frame is stepped afterwards, so the timer must be
  // gone as soon as the result arrives.
  source.TrySetResult();
  EXPECT_TRUE(limited.IsSucceeded());
  EXPECT_EQ(Engine::Tasks::LiveTaskCount(), 0);
}

TEST_F(TaskTest, WorkOnAWorkerResumesTheTaskOnTheMainThread) {
  struct Body {
    static Task<int> Run(std::thread::id& resumedOn, std::thread::id& workedOn) {
      int v = co_await Engine::RunOnWorker([&workedOn] {
        workedOn = std::this_thread::get_id();
        return 21;
      });
      resumedOn = std::this_thread::get_id();
      co_return v * 2;
    }
  };
  std::thread::id resumedOn, workedOn;
  Task<int> t = Body::Run(resumedOn, workedOn);
  Task<> failing = Engine::RunOnWorker([] { throw std::runtime_error("disk gone"); });
  ASSERT_TRUE(WaitForWork([&] { return t.IsDone() && failing.IsDone(); }));
  EXPECT_EQ(t.GetResult(), 42);
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
  EXPECT_NE(workedOn, std::this_thread::get_id());
  EXPECT_THROW(failing.GetResult(), std::runtime_error);
}

TEST_F(TaskTest, ACompletionFromAnotherThreadArrivesInTheNextFrame) {
  CompletionSource<std::string> source;
  // The join makes sure the result was set before the check below, so a task that is not done
  // shows a delayed delivery and not a slow thread. The lambda is mutable because it calls
  // TrySetResult on its own copy of the source.
  std::thread([source]() mutable { source.TrySetResult("from afar"); }).join();
  Task<std::string> t = source.GetTask();
  EXPECT_FALSE(t.IsDone());
  Step();
  EXPECT_EQ(t.GetResult(), "from afar");
}

TEST_F(TaskTest, CancellingAWorkerJobDropsItsResult) {
  CancellationSource source;
  // The job may start only after the test has cancelled it, so it shares nothing with the
  // test's frame. Its captures go on the worker once its result is posted: that is the moment
  // the result would arrive if it were not dropped.
  auto finished = std::make_shared<std::atomic<bool>>(false);
  // A shared_ptr with a deleter runs it even for a null pointer, once the last owner lets go.
  // Moved into the job's captures, it raises the flag when they are destroyed.
  std::shared_ptr<void> posted(nullptr, [finished](void*) { *finished = true; });
  Task<int> job = Engine::RunOnWorker(
      [posted = std::move(posted)](Engine::CancellationToken token) {
        while (!token.IsCancellationRequested()) std::this_thread::yield();
        return 1;
      },
      source.Token());
  source.Cancel();
  EXPECT_TRUE(job.IsCanceled());
  ASSERT_TRUE(WaitForWork([&] { return finished->load(); }));
  Step(2);
  EXPECT_TRUE(job.IsCanceled());
}

TEST_F(TaskTest, WaitingForTheWorkersEndsOnlyOnceEveryJobHasRun) {
  EXPECT_TRUE(Engine::WaitForWorkers(0)) << "nothing to wait for";
  auto release = std::make_shared<std::atomic<bool>>(false);
  auto ran = std::make_shared<std::atomic<int>>(0);
  // Spins until released and so keeps one job unfinished for as long as the test needs. The flag
  // and the counter are shared pointers, so they outlive the test body if a job is still running.
  Task<> held = Engine::RunOnWorker([release, ran] {
    while (!*release) std::this_thread::yield();
    ++*ran;
  });
  std::vector<Task<>> quick;
  for (int i = 0; i < 6; ++i) quick.push_back(Engine::RunOnWorker([ran] { ++*ran; }));
  EXPECT_FALSE(Engine::WaitForWorkers(0.05)) << "a job is still running";
  *release = true;
  ASSERT_TRUE(Engine::WaitForWorkers(Testing::EngineFixture::kWorkLimit.count()));
  // Six quick jobs and the held one.
  EXPECT_EQ(*ran, 7);
  EXPECT_FALSE(held.IsDone()) << "the results arrive in the next frame, as always";
  Step();
  EXPECT_TRUE(held.IsSucceeded());
}

}  // namespace
