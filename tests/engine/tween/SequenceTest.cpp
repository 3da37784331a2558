// Sequences: tweens and timed calls on one time line.
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Ease;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

// The tests build sequences from linear tweens and callbacks, step the clock to chosen times, and
// check values, call order and what is still active. Appended items move the end of the time line,
// while joined and inserted ones are placed beside them. Linear easing makes each expected value
// plain arithmetic.
class SequenceTest : public Testing::EngineFixture {
 protected:
  void TearDown() override {
    Tweens::ResetForTests();
    EngineFixture::TearDown();
  }
  // The getter and setter hold a reference to v, so the variable must outlive the tween or be left
  // alone once it has ended.
  Tween Linear(float& v, float end, float duration) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
  }
};

TEST_F(SequenceTest, ItemsPlayAtTheirPlacesOnTheTimeLine) {
  float a = 0, b = 0, c = 0;
  std::vector<std::string> log;
  auto note = [&](std::string what) { return [&log, what] { log.push_back(what); }; };
  auto seq = Tweens::NewSequence()
                 .Append(Linear(a, 1, 1.0f))      // 0 .. 1
                 .Join(Linear(b, 1, 0.5f))        // 0 .. 0.5
                 .AppendInterval(0.5f)            // 1 .. 1.5
                 .AppendCallback(note("at 1.5"))  // 1.5
                 .Append(Linear(a, 3, 1.0f))      // 1.5 .. 2.5, from where the first left a
                 .Insert(0.25f, Linear(c, 1, 0.5f))
                 .InsertCallback(0.1f, note("at 0.1"))
                 .OnComplete(note("done"));
  // Only the appended parts add up here, 1 + 0.5 + 1; the joined and inserted items end before
  // that.
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
  StepSeconds(0.5);
  EXPECT_NEAR(a, 0.5f, 0.02f);
  EXPECT_EQ(b, 1.0f);
  // Inserted at 0.25 and 0.5 long, so at 0.5 it is halfway.
  EXPECT_NEAR(c, 0.5f, 0.04f);
  EXPECT_EQ(log, (std::vector<std::string>{"at 0.1"}));
  StepSeconds(1.5);  // t = 2.0
  // The second tween of a runs from 1 to 3 starting at 1.5, which gives 2 at 2.0.
  EXPECT_NEAR(a, 2.0f, 0.04f);
  EXPECT_EQ(c, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"at 0.1", "at 1.5"}));
  StepSeconds(0.6);
  EXPECT_EQ(a, 3.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"at 0.1", "at 1.5", "done"}));
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

TEST_F(SequenceTest, TimedCallsRepeatInEveryLoop) {
  // Calls at delay + i * interval, as an automatic gallery stepper lays them out.
  int calls = 0;
  auto seq = Tweens::NewSequence();
  // The calls fall at 0.5, 1.5 and 2.5, so one loop lasts 2.5 seconds and the second repeats them
  // at 3.0, 4.0 and 5.0.
  for (int i = 0; i < 3; ++i) seq.InsertCallback(0.5f + i * 1.0f, [&] { ++calls; });
  seq.SetLoops(2);
  StepSeconds(0.4);
  EXPECT_EQ(calls, 0);
  StepSeconds(2.2);  // t = 2.6: all three of the first loop
  EXPECT_EQ(calls, 3);
  StepSeconds(2.5);
  EXPECT_EQ(calls, 6);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, KillingASequenceKillsItsTweensAndATweenJoinsOnlyOnce) {
  float a = 0;
  Tween inner = Linear(a, 1, 1.0f);
  auto seq = Tweens::NewSequence().Append(inner);
  Testing::LogCapture log;
  // The second sequence is refused with a warning, and the tween stays with the first, whose Kill
  // below still stops it.
  Tweens::NewSequence().Append(inner);  // already taken
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "one sequence"));
  StepSeconds(0.5);
  seq.Kill();
  EXPECT_FALSE(inner.IsActive());
  const float stopped = a;
  StepSeconds(1.0);
  EXPECT_EQ(a, stopped);
}

TEST_F(SequenceTest, SetCapacityReservesWithoutLimiting) {
  Tweens::SetCapacity(3000, 200);
  float v = 0;
  // The returned handles are dropped, yet the tweens keep running; a handle does not own its
  // tween.
  for (int i = 0; i < 50; ++i) Linear(v, 1, 0.1f);
  EXPECT_EQ(Tweens::ActiveTweenCount(), 50);
  StepSeconds(0.2);
  EXPECT_EQ(Tweens::ActiveTweenCount(), 0);
}

}  // namespace
