// Tweens: end values, eases, delays, loops, kill and targets that go away.
#include <gtest/gtest.h>

#include "engine/scene/SceneModel.h"
#include "engine/scene/Time.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::SceneObject;
using Engine::Tween;
using Engine::Vector2;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;

// These tests start tweens on a plain float or on transforms, advance time in steps, and check the
// value, the callbacks and whether the handle is still active. A tween reads its start value
// through a getter and writes through a setter, and a handle refers to it without keeping it
// alive. Probes in mid-flight allow a tolerance because time moves in whole frames, while end
// values are compared exactly. Tear-down clears tweens and tasks before the engine fixture goes.
class TweenTest : public Testing::EngineFixture {
 protected:
  void TearDown() override {
    Tweens::ResetForTests();
    Engine::Tasks::ResetForTests();
    EngineFixture::TearDown();
  }
  /// A float tween of value from its current value to end.
  Tween Value(float end, float duration) {
    // Both lambdas capture the fixture, so no such tween may outlive the test; the reset in
    // TearDown sees to that.
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  float value = 0.0f;
};

TEST_F(TweenTest, ShortcutsReachExactlyTheirEndValues) {
  SceneObject* canvas = SceneObject::CreateRect("canvas");
  canvas->GetRectTransform()->SetSizeDelta({1080, 1920});
  auto* panel = SceneObject::CreateRect("panel", canvas->GetTransform())->GetRectTransform();
  auto* parent = SceneObject::Create("parent")->GetTransform();
  parent->SetLocalPosition({10, 0, 0});
  auto* t = SceneObject::Create("t", parent)->GetTransform();
  t->SetLocalPosition({1, 2, 3});

  struct Case {
    const char* name;
    // A function rather than a ready tween, so that each tween starts only when its case runs and
    // not together with the others.
    std::function<Tween()> start;
    std::function<bool()> reached;
  };
  // The cases share their objects and depend on their order: the anchored x case expects the y of
  // 427 that the case before it left behind.
  const Case cases[] = {
      {"local y keeps x and z", [&] { return Tweens::LocalMoveY(t, 0.7f, 0.6f); },
       [&] {
         return t->LocalPosition() == Vector3{1, 0.7f, 3};
       }},
      {"world position",
       [&] {
         return Tweens::Move(t, {0, 5, 0}, 0.6f);
       },
       [&] {
         // The parent sits at x 10, so world x 0 is local x -10.
         return t->LocalPosition() == Vector3{-10, 5, 0};
       }},
      {"anchored y", [&] { return Tweens::AnchorPosY(panel, 427, 0.6f).SetEase(Ease::InOutSine); },
       [&] {
         return panel->AnchoredPosition() == Vector2{0, 427};
       }},
      {"anchored x with an overshooting ease",
       [&] { return Tweens::AnchorPosX(panel, -154, 0.6f).SetEase(Ease::OutBack); },
       [&] {
         return panel->AnchoredPosition() == Vector2{-154, 427};
       }},
      {"uniform scale", [&] { return Tweens::Scale(t, 0.0f, 0.6f); },
       [&] {
         return t->LocalScale() == Vector3{0, 0, 0};
       }},
      {"snapped value", [&] { return Value(10.0f, 0.6f).SetSnapping(true).SetEase(Ease::Linear); },
       [&] { return value == 10.0f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int completed = 0;
    Tween tween = c.start().OnComplete([&] { ++completed; });
    // Half of the 0.6 seconds, where no case may have reached its end; the next 0.31 carries the
    // total just past it.
    StepSeconds(0.3);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(c.reached());
    StepSeconds(0.31);
    // Exact comparison is intended: the last update must land on the end value itself, even after
    // an overshooting ease.
    EXPECT_TRUE(c.reached());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, SnappingRoundsEveryFrame) {
  std::vector<float> seen;
  // The update callback runs after the value is written, so seen holds what each frame really left
  // in the field.
  Value(3.0f, 1.0f).SetSnapping(true).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(value); });
  StepSeconds(1.0);
  for (float v : seen) EXPECT_EQ(v, std::round(v));
  EXPECT_EQ(seen.back(), 3.0f);
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayEnds) {
  Tween tween = Value(10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  StepSeconds(0.25);
  EXPECT_EQ(value, 0.0f);  // untouched during the delay
  value = 4.0f;            // changed before the tween starts
  // The first 0.25 finishes the delay and the other 0.5 is half the tween: 4 + 6 * 0.5 = 7.
  StepSeconds(0.25 + 0.5);
  EXPECT_NEAR(value, 7.0f, 0.05f);  // halfway from 4 to 10
  // Elapsed counts the delay too: 0.5 of waiting plus 0.5 of playing. The full duration is
  // likewise 0.5 + 1.0.
  EXPECT_NEAR(tween.Elapsed(), 1.0f, 0.02f);
  EXPECT_FLOAT_EQ(tween.Duration(true), 1.5f);
}

TEST_F(TweenTest, YoyoLoopsPlayBackAndEndAtTheStart) {
  int steps = 0, completes = 0;
  Value(8.0f, 1.0f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear).OnStepComplete([&] { ++steps; }).OnComplete([&] {
    ++completes;
  });
  struct Probe {
    double at;
    float expected;
    int steps;
  };
  // Each leg lasts one second and counts as a step: up to 8 at 1.0, back through 4 at 1.5, and at
  // 0 by 2.0 with two steps done.
  const Probe probes[] = {{0.5, 4.0f, 0}, {1.0, 8.0f, 1}, {1.5, 4.0f, 1}, {2.0, 0.0f, 2}};
  double now = 0.0;
  for (const Probe& p : probes) {
    // Probe times are absolute, so only the difference from the last probe is stepped.
    StepSeconds(p.at - now);
    now = p.at;
    SCOPED_TRACE(p.at);
    EXPECT_NEAR(value, p.expected, 0.15f);
    EXPECT_EQ(steps, p.steps);
  }
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, RestartLoopsJumpBackAndEndlessLoopsNeverComplete) {
  Value(8.0f, 1.0f).SetLoops(3).SetEase(Ease::Linear);
  StepSeconds(1.25);
  // A quarter into the second pass, which began again from 0: 8 * 0.25 = 2.
  EXPECT_NEAR(value, 2.0f, 0.15f);
  StepSeconds(2.0);
  // At 3.25 seconds all three passes are over, and a restart loop rests on its end value.
  EXPECT_EQ(value, 8.0f);

  float other = 0.0f;
  int completes = 0;
  // A loop count of -1 repeats without end; five seconds cover about fifty legs of 0.1.
  Tween endless = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.1f)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnComplete([&] { ++completes; });
  StepSeconds(5.0);
  EXPECT_TRUE(endless.IsActive());
  endless.Complete();  // has no end to jump to
  EXPECT_TRUE(endless.IsActive());
  EXPECT_EQ(completes, 0);
  // With loops included there is no finite length, and -1 says so.
  EXPECT_FLOAT_EQ(endless.Duration(true), -1.0f);
}

TEST_F(TweenTest, KillingStopsWithOrWithoutCompleting) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  std::vector<std::string> calls;
  auto note = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };
  // Two tweens share the transform of a, so killing by target must stop both and return 2. A plain
  // kill runs OnKill but not OnComplete, which leaves "a killed" as the only entry.
  Tweens::LocalMoveX(a->GetTransform(), 5, 1).OnComplete(note("a done")).OnKill(note("a killed"));
  Tweens::Scale(a->GetTransform(), 2.0f, 1).OnComplete(note("a2 done"));
  Tween keep = Tweens::LocalMoveX(b->GetTransform(), 5, 1).SetEase(Ease::Linear);
  StepSeconds(0.5);
  EXPECT_TRUE(Tweens::IsTweening(a->GetTransform()));
  const float stoppedAt = a->GetTransform()->LocalPosition().x;
  EXPECT_EQ(Tweens::Kill(a->GetTransform()), 2);
  EXPECT_FALSE(Tweens::IsTweening(a->GetTransform()));
  StepSeconds(1.0);
  EXPECT_EQ(a->GetTransform()->LocalPosition().x, stoppedAt);
  EXPECT_EQ(calls, (std::vector<std::string>{"a killed"}));
  // The tween on b has had 1.5 seconds for its one second, which shows that killing by target
  // spared the other object.
  EXPECT_EQ(b->GetTransform()->LocalPosition().x, 5.0f);
  EXPECT_FALSE(keep.IsActive());

  Tween jump = Tweens::LocalMoveX(b->GetTransform(), -3, 10).OnComplete(note("jump done"));
  Step();
  // Only one frame of ten seconds has played; passing true jumps to the end value and runs the
  // completion callback before the tween goes.
  jump.Kill(true);
  EXPECT_EQ(b->GetTransform()->LocalPosition().x, -3.0f);
  EXPECT_EQ(calls.back(), "jump done");
}

TEST_F(TweenTest, AStaleHandleNeverTouchesTheTweenThatReusedItsSlot) {
  Tween old = Value(1.0f, 0.1f);
  old.Kill();
  Tween fresh = Value(5.0f, 1.0f);  // takes the freed slot
  // The slot now belongs to another tween, so calls through the old handle must do nothing, and
  // the two handles must not compare equal.
  old.Kill();
  old.SetEase(Ease::InBounce);
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(old == fresh);

  Testing::LogCapture log;
  // A null target logs an error and gives an inactive handle that still accepts chained calls, so
  // callers need not check between them.
  EXPECT_FALSE(Tweens::LocalMoveY(nullptr, 1, 1).SetEase(Ease::Linear).IsActive());
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "null transform"));
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsQuietly) {
  SceneObject* o = SceneObject::Create("doomed");
  int callbacks = 0;
  auto count = [&] { ++callbacks; };
  Tween alone = Tweens::LocalMoveY(o->GetTransform(), 5, 1).OnComplete(count).OnKill(count);
  // The callback stands at 0.5, after the scale tween. The object goes at 0.2, but the sequence
  // keeps its time line and still makes the call.
  auto seq = Tweens::NewSequence().Append(Tweens::Scale(o->GetTransform(), 3.0f, 0.5f)).AppendCallback(count);
  Engine::Task<> awaited = alone.AwaitCompletion();
  StepSeconds(0.2);
  // Starts the count afresh, so only calls made during or after the destruction are seen.
  callbacks = 0;
  Engine::DestroyImmediate(o);
  StepSeconds(1.0);  // the sanitizer would catch a write into the freed transform
  EXPECT_FALSE(alone.IsActive());
  EXPECT_EQ(callbacks, 1);  // only the sequence's own timed call; no callbacks of the dead tween
  // The tween never completed, so whoever awaits it is canceled rather than left waiting.
  EXPECT_TRUE(awaited.IsCanceled());
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, UnscaledTweensPlayWhileTheGameIsPaused) {
  Engine::Time::SetTimeScale(0.0f);
  Tween paused = Value(1.0f, 0.5f);
  float other = 0.0f;
  // Passing true puts this tween on unscaled time, which keeps running at a time scale of zero.
  Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f).SetUpdate(true);
  Step(31);
  EXPECT_EQ(value, 0.0f);
  EXPECT_TRUE(paused.IsActive());
  EXPECT_EQ(other, 1.0f);
}

TEST_F(TweenTest, AwaitingATweenResumesWhenItCompletes) {
  struct Body {
    static Engine::Task<float> Run(Tween tween, const float& v) {
      // The handle is copied into the coroutine, but v is a reference: it is read after the resume
      // and so gives the final 2, not the 0 it held at the call.
      co_await tween.AwaitCompletion();
      co_return v;
    }
  };
  Engine::Task<float> t = Body::Run(Value(2.0f, 0.5f), value);
  StepSeconds(0.4);
  EXPECT_FALSE(t.IsDone());
  StepSeconds(0.2);
  ASSERT_TRUE(t.IsSucceeded());
  EXPECT_EQ(t.GetResult(), 2.0f);
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Walks the numeric values from 0 up to InOutBounce, so an ease added after that one needs a new
  // upper bound here.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    const auto ease = static_cast<Ease>(e);
    EXPECT_EQ(Engine::EvaluateEase(ease, 0.0f), 0.0f);
    EXPECT_EQ(Engine::EvaluateEase(ease, 1.0f), 1.0f);
    EXPECT_NEAR(Engine::EvaluateEase(ease, 0.999f), 1.0f, 0.05f);  // no jump at the end
  }
  EXPECT_NEAR(Engine::EvaluateEase(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
  // OutQuad is 1 - (1 - t)^2, so 1 - 0.25 = 0.75.
  EXPECT_NEAR(Engine::EvaluateEase(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
  EXPECT_LT(Engine::EvaluateEase(Ease::InBack, 0.2f), 0.0f);  // backs up first
  EXPECT_GT(Engine::EvaluateEase(Ease::OutElastic, 0.1f), 1.0f);
  // Input below 0 is clamped to the start.
  EXPECT_EQ(Engine::EvaluateEase(Ease::Linear, -1.0f), 0.0f);
}

}  // namespace
