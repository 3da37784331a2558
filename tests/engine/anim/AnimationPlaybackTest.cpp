// Playing clips through Animation, Animator and SkeletonView: events fire once at their time,
// wrap modes, layers and the skeletal stand-in's tracks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonView.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::SceneObject;
using Engine::WrapMode;

/// Counts the events it receives, by name, in order.
class EventLog : public Engine::Behaviour {
 public:
  std::vector<std::string> calls;
  // Runs after the hit is recorded, so a handler that stops the clip still leaves its own entry in
  // calls.
  std::function<void()> onHit;
  void Hit() {
    calls.push_back("Hit");
    if (onHit) onHit();
  }
  void Tagged(const Engine::AnimationEvent& e) { calls.push_back("Tagged:" + e.stringParameter); }
};

// Gives each test an Actor with an EventLog that receives the events "Hit" and "Tagged". Tests
// play clips on the Actor and read back the hits and the x position.
class AnimationPlaybackTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Must come before the registrations below, or it would undo them.
    Engine::AnimationEvents::Reset();
    Engine::AnimationEvents::Register("Hit", &EventLog::Hit);
    Engine::AnimationEvents::Register("Tagged", &EventLog::Tagged);
    Engine::AnimationEvents::Register("Hit", &EventLog::Hit);  // again, as a reloaded scene would: still once
    object = SceneObject::Create("Actor");
    log = object->AddComponent<EventLog>();
  }

  /// A one-second clip moving x from 0 to 10, with Hit events at the given times.
  static Engine::AnimationClipPtr Clip(const std::string& name, std::vector<float> hits, WrapMode mode) {
    auto clip = std::make_shared<AnimationClip>(name);
    // x is ten times the clip time, so X() shows how far playback has come: 0.5 s reads 5.
    clip->SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 10));
    for (float t : hits) clip->AddEvent(t, "Hit");
    clip->SetLength(1.0f);
    clip->SetWrapMode(mode);
    return clip;
  }
  // Counts "Hit" entries only; "Tagged:" entries are left out.
  int Hits() const { return static_cast<int>(std::count(log->calls.begin(), log->calls.end(), "Hit")); }
  float X() const { return object->GetTransform()->LocalPosition().x; }

  SceneObject* object = nullptr;
  EventLog* log = nullptr;
};

// The first frame of the fixture is 0 s long; after Step(n) a clip started before it has
// played (n - 1) / 60 s.
TEST_F(AnimationPlaybackTest, AnEventFiresOnceAtItsTime) {
  auto* animation = object->AddComponent<Engine::Animation>();
  // Events sit at the very start, just past a frame boundary and at the very end, the places where
  // one could be lost or fired twice.
  animation->AddClip(Clip("drop", {0.0f, 0.51f, 1.0f}, WrapMode::Once));
  ASSERT_TRUE(animation->Play("drop"));
  Step(1);
  EXPECT_EQ(Hits(), 1);  // the event at the start
  Step(30);              // 0.5 s
  EXPECT_EQ(Hits(), 1);
  EXPECT_NEAR(X(), 5.0f, 1e-3);
  // This frame moves the time from 30/60 = 0.5 s to 31/60 = 0.517 s and so passes the event at
  // 0.51.
  Step(1);
  EXPECT_EQ(Hits(), 2);
  Step(40);
  EXPECT_EQ(Hits(), 3);  // the event at the end, once
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_FLOAT_EQ(X(), 10.0f);  // a finished clip leaves its last pose
  Step(60);
  EXPECT_EQ(Hits(), 3);
}

TEST_F(AnimationPlaybackTest, WrapModesDecideHowOftenEventsFire) {
  struct Case {
    WrapMode mode;
    float event;
    int hitsAfter3_2s;
    bool playing;
  };
  // Loop with an event at 0.5 fires at 0.5, 1.5 and 2.5 s, and 3.5 is not reached. ClampForever
  // fires once like Once but still counts as playing, because it holds the end.
  const Case cases[] = {
      {WrapMode::Once, 0.5f, 1, false},        {WrapMode::Loop, 0.5f, 3, true},
      {WrapMode::Loop, 0.0f, 4, true},       // at each start: 0, 1, 2, 3 s
      {WrapMode::PingPong, 0.25f, 3, true},  // there and back: 0.25, 1.75, 2.25 s
      {WrapMode::ClampForever, 0.5f, 1, true},
  };
  for (const auto& c : cases) {
    // Each case has its own object and log, so clips still looping from earlier cases cannot add
    // to its count.
    SceneObject* o = SceneObject::Create("Case");
    auto* l = o->AddComponent<EventLog>();
    auto* animation = o->AddComponent<Engine::Animation>();
    animation->AddClip(Clip("c", {c.event}, c.mode));
    animation->Play("c");
    Step(1);
    StepSeconds(3.2);
    EXPECT_EQ(static_cast<int>(l->calls.size()), c.hitsAfter3_2s) << static_cast<int>(c.mode);
    EXPECT_EQ(animation->IsPlaying(), c.playing) << static_cast<int>(c.mode);
  }
}

TEST_F(AnimationPlaybackTest, PlayingAClipStopsOnlyItsOwnLayer) {
  auto* animation = object->AddComponent<Engine::Animation>();
  animation->AddClip(Clip("walk", {}, WrapMode::Loop));
  animation->AddClip(Clip("run", {}, WrapMode::Loop));
  animation->AddClip(Clip("blink", {}, WrapMode::Loop));
  // Moves blink off the layer that walk and run share, so starting run ends walk and leaves blink
  // alone.
  animation->GetState("blink")->SetLayer(1);
  animation->Play("walk");
  animation->Play("blink");
  animation->Play("run");
  EXPECT_FALSE(animation->IsPlaying("walk"));
  EXPECT_TRUE(animation->IsPlaying("run"));
  EXPECT_TRUE(animation->IsPlaying("blink"));
  Testing::LogCapture capture;
  // An unknown name returns false and logs a warning that names the clip.
  EXPECT_FALSE(animation->Play("fly"));
  EXPECT_TRUE(capture.Contains(Engine::LogType::Warning, "fly"));
  // Stop without a name ends the clips on both layers.
  animation->Stop();
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationPlaybackTest, AHandlerThatStopsTheClipEndsItsEvents) {
  auto* animation = object->AddComponent<Engine::Animation>();
  auto clip = Clip("burst", {0.1f, 0.2f}, WrapMode::Once);
  // Shares its time with the first Hit but was added later, so it comes second and must be dropped
  // once the handler has stopped the clip.
  clip->AddEvent({0.1f, "Tagged", 0, 0, "same step"});
  animation->AddClip(clip);
  log->onHit = [animation] { animation->Stop(); };
  animation->Play("burst");
  Step(1);
  StepSeconds(0.5);  // one long step would pass all three; the handler stops after the first
  EXPECT_EQ(log->calls, std::vector<std::string>{"Hit"});
}

TEST_F(AnimationPlaybackTest, AnEventWithoutReceiverWarns) {
  auto* animation = object->AddComponent<Engine::Animation>();
  auto clip = Clip("typo", {}, WrapMode::Once);
  // The misspelled name has no registration; the warning must give both the event and the object.
  clip->AddEvent(0.0f, "Hti");
  animation->AddClip(clip);
  Testing::LogCapture capture;
  animation->Play("typo");
  Step(2);
  EXPECT_TRUE(capture.Contains(Engine::LogType::Warning, "Animation event 'Hti' on Actor has no receiver"));
}

TEST_F(AnimationPlaybackTest, AnimatorPlaysStatesAtALayerAndTime) {
  auto* animator = object->AddComponent<Engine::Animator>();
  animator->AddState("Idle", Clip("idle", {}, WrapMode::Loop));
  animator->AddState("SavePicture", Clip("save", {0.75f}, WrapMode::Once));
  // Nothing has been played yet: the state added first becomes the current one.
  Step(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  // The last argument is a normalized time; with a one-second clip, 0.5 is also 0.5 s.
  animator->Play("SavePicture", 0, 0.5f);
  Step(1);
  // One frame after the start at 0.5 the time is 0.5 + 1/60, so x is 5 + 10/60, about 5.167.
  EXPECT_NEAR(X(), 5.0f + 10.0f / 60.0f, 1e-3);
  StepSeconds(1.0);
  const auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("SavePicture"));
  // Normalized time keeps counting past the end, to about 1.5 here, while the pose stays on the
  // last frame.
  EXPECT_GT(info.normalizedTime, 1.0f);
  EXPECT_FLOAT_EQ(X(), 10.0f);  // holds its last frame
  EXPECT_EQ(Hits(), 1);

  animator->Play("SavePicture");  // already current: goes on, no restart
  Step(2);
  EXPECT_EQ(Hits(), 1);
  // Giving a time restarts even the current state, so the event at 0.75 is passed a second time.
  animator->Play("SavePicture", 0, 0.0f);
  StepSeconds(1.0);
  EXPECT_EQ(Hits(), 2);

  Testing::LogCapture capture;
  animator->Play("Nope", 0, 0.0f);
  EXPECT_TRUE(capture.Contains(Engine::LogType::Warning, "Nope"));
  // A failed Play leaves the current state in place.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("SavePicture"));
}

// Adds a "wing" child and a SkeletonView to the Actor. The half-second clip "flap" moves the wing,
// the one-second clip "spin" moves the Actor itself, and completed collects the name of each track
// entry that reports a finished pass.
class SkeletonViewTest : public AnimationPlaybackTest {
 protected:
  void SetUp() override {
    AnimationPlaybackTest::SetUp();
    bone = SceneObject::Create("wing", object->GetTransform());
    // This is the setup pose that SetToSetupPose must bring back after flap has overwritten x.
    bone->GetTransform()->SetLocalPosition({3, 4, 0});
    view = object->AddComponent<Engine::SkeletonView>();
    auto flap = std::make_shared<AnimationClip>("flap");
    flap->SetCurve("wing", "localPosition.x", AnimationCurve::Linear(0, 0, 0.5f, 10));
    view->AddAnimation(flap);
    view->AddAnimation(Clip("spin", {}, WrapMode::Once));
    view->Complete.AddListener([this](Engine::TrackEntry& e) { completed.push_back(e.AnimationName()); });
  }
  SceneObject* bone = nullptr;
  Engine::SkeletonView* view = nullptr;
  std::vector<std::string> completed;
};

TEST_F(SkeletonViewTest, CompletionFiresPerPassAndLoopingCanBeTurnedOff) {
  auto entry = view->SetAnimation(0, "flap", true);
  ASSERT_TRUE(entry);
  Step(1);
  // Passes of 0.5 s end at 0.5 and 1.0 s, so 1.2 s gives two completions and stops inside the
  // third pass.
  StepSeconds(1.2);
  EXPECT_EQ(completed.size(), 2u);
  entry->SetLoop(false);
  StepSeconds(1.0);
  EXPECT_EQ(completed.size(), 3u);  // ends the pass it was in, then stops
  EXPECT_TRUE(entry->IsComplete());
  // The wing rests on the last key of flap, not on its first key or the setup pose.
  EXPECT_FLOAT_EQ(bone->GetTransform()->LocalPosition().x, 10.0f);
}

TEST_F(SkeletonViewTest, QueuedAnimationsFollowAndTracksClear) {
  view->SetAnimation(0, "flap", false);
  // Waits behind flap on the same track and becomes current once flap has ended at 0.5 s.
  auto next = view->AddAnimation(0, "spin", true);
  Step(1);
  StepSeconds(0.6);
  EXPECT_EQ(completed, std::vector<std::string>{"flap"});
  Step(1);
  EXPECT_EQ(view->GetCurrent(0), next);

  view->ClearTracks();
  // A cleared track has no current entry, and the result tests as false.
  EXPECT_FALSE(view->GetCurrent(0));
  const float held = bone->GetTransform()->LocalPosition().x;
  Step(5);
  EXPECT_FLOAT_EQ(bone->GetTransform()->LocalPosition().x, held);  // clearing keeps the pose
  view->SetToSetupPose();
  EXPECT_EQ(bone->GetTransform()->LocalPosition(), Engine::Vector3(3, 4, 0));

  // A handler that clears every track while the view walks its events.
  auto flapClip = std::make_shared<AnimationClip>("tap");
  flapClip->AddEvent(0.1f, "first");
  // Both events fall in the same step, so the second is still waiting when the first one's handler
  // clears the tracks.
  flapClip->AddEvent(0.1f, "second");
  flapClip->SetLength(0.5f);
  view->AddAnimation(flapClip);
  int heard = 0;
  view->EventFired.AddListener([&](Engine::TrackEntry&, const Engine::AnimationEvent&) {
    ++heard;
    view->ClearTracks();
  });
  view->SetAnimation(0, "tap", false);
  // Ten frames are about 0.17 s, enough to pass both events at 0.1 s; only the first may be heard.
  Step(10);
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(view->GetCurrent(0));

  Testing::LogCapture capture;
  // An unknown animation gives an empty entry and a warning with its name.
  EXPECT_FALSE(view->SetAnimation(0, "dance", true));
  EXPECT_TRUE(capture.Contains(Engine::LogType::Warning, "dance"));
}

}  // namespace
