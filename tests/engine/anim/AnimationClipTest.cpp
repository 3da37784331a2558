// Curves and clip sampling: the values a clip writes to an object and its children at a time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::SceneObject;

// Checks curves on their own, then clips that write curve values to a scene object and its
// children. A clip binds each curve to a child path and a property name, and the tests call
// SampleAnimation with a time, so no frames are played. They read the results back from
// transforms, a sprite, the active flag, or a local variable that a setter writes.
TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondItsKeys) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
  const AnimationCurve steps = AnimationCurve::Steps({{0, 1}, {1, 5}, {2, 9}});
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  const AnimationCurve poly = AnimationCurve::Polyline({{0, 0}, {1, 4}, {3, 0}});
  struct Case {
    const AnimationCurve* curve;
    float time;
    float value;
  };
  // Times outside the keys hold the nearest end value. Linear at 0.5 gives 10 * 0.5 / 2 = 2.5,
  // ease at 0.1 gives 3 * 0.01 - 2 * 0.001 = 0.028, and poly at 2 is halfway from 4 down to 0.
  const Case cases[] = {
      {&linear, -1, 0},    {&linear, 0.5f, 2.5f}, {&linear, 2, 10},  {&linear, 9, 10},
      {&steps, 0.99f, 1},  {&steps, 1, 5},        {&steps, 1.5f, 5}, {&steps, 3, 9},
      {&ease, 0.5f, 0.5f}, {&ease, 0.1f, 0.028f}, {&poly, 0.5f, 2},  {&poly, 2, 2},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-3) << "t=" << c.time;
  // A curve without keys evaluates to zero.
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
}

class AnimationClipTest : public Testing::EngineFixture {};

TEST_F(AnimationClipTest, SamplesPropertiesOfTheRootAndItsChildren) {
  SceneObject* root = SceneObject::Create("Root");
  SceneObject* arm = SceneObject::Create("Arm", root->GetTransform());
  SceneObject* hand = SceneObject::Create("Hand", arm->GetTransform());
  auto* sprite = hand->AddComponent<Engine::SpriteRenderer>();
  // Starts at -1 so that a setter that is not called can be told from one called with the wrong
  // object, which stores -2.
  float custom = -1;

  AnimationClip clip("wave");
  clip.SetCurve("", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 2));
  clip.SetCurve("Arm", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 90));
  clip.SetCurve("Arm", "localScale.x", AnimationCurve::Linear(0, 1, 1, 3));
  clip.SetCurve("Arm/Hand", "color.a", AnimationCurve::Linear(0, 1, 1, 0));
  // Steps hold 1 until 0.75, so the sample at 0.5 finds the hand active and the one at the end
  // does not.
  clip.SetCurve("Arm/Hand", "active", AnimationCurve::Steps({{0, 1}, {0.75f, 0}}));
  clip.SetCurve("Arm", "glow", AnimationCurve::Linear(0, 0, 1, 10),
                [&custom](SceneObject& o, float v) { custom = o.Name() == "Arm" ? v : -2; });
  // A path that matches no child must not disturb the sampling of the other bindings.
  clip.SetCurve("Missing/Path", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(clip.Length(), 1.0f);

  clip.SampleAnimation(*root, 0.5f);
  EXPECT_NEAR(root->GetTransform()->LocalPosition().y, 1.0f, 1e-5);
  EXPECT_NEAR(arm->GetTransform()->LocalEulerAngles().z, 45.0f, 1e-3);
  EXPECT_NEAR(arm->GetTransform()->LocalScale().x, 2.0f, 1e-5);
  EXPECT_NEAR(sprite->GetColor().a, 0.5f, 1e-5);
  // Binding color.a changes alpha alone and leaves the other channels as they were.
  EXPECT_FLOAT_EQ(sprite->GetColor().r, 1.0f);
  EXPECT_TRUE(hand->ActiveSelf());
  EXPECT_NEAR(custom, 5.0f, 1e-5);

  clip.SampleAnimation(*root, 7.0f);  // clamped to the end
  EXPECT_FALSE(hand->ActiveSelf());
  EXPECT_NEAR(custom, 10.0f, 1e-5);
}

TEST_F(AnimationClipTest, RegisteredPropertiesAndLengthFromEvents) {
  float seen = 0;
  Engine::AnimatedProperties::Register("test.level", [&seen](SceneObject&, float v) { seen = v; });
  AnimationClip clip;
  clip.SetCurve("", "test.level", AnimationCurve::Linear(0, 0, 1, 4));
  clip.SetCurve("", "test.level", AnimationCurve::Linear(0, 0, 1, 8));  // replaces the first
  clip.AddEvent(2.5f, "Late");
  clip.AddEvent(0.5f, "Early");
  // The same path and property make one binding. The later sample at 0.25 gives 8 * 0.25 = 2,
  // where the first curve would have given 1.
  EXPECT_EQ(clip.Bindings().size(), 1u);
  // Events are ordered by time, not by when they were added.
  EXPECT_EQ(clip.Events().front().functionName, "Early");
  // The last event, at 2.5 s, outlasts the curve's 1 s and so sets the length.
  EXPECT_FLOAT_EQ(clip.Length(), 2.5f);
  clip.SampleAnimation(*SceneObject::Create("Any"), 0.25f);
  EXPECT_NEAR(seen, 2.0f, 1e-5);
}

}  // namespace
