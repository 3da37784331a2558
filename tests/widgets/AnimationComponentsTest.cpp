// Small animation components: intro then idle, play on click, animation-event callbacks.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "tests/support/EngineFixture.h"
#include "widgets/SkeletonEndPlayIdle.h"

namespace {

using Engine::SceneObject;
using namespace Nimbra::_2D;

class AnimationComponentsTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    actor = SceneObject::Create("Actor");
    actor->SetActive(false);  // configure before the components wake
    view = actor->AddComponent<Engine::SkeletonView>();
    // The lengths set the timings used below: after 0.3 s the 0.5 s intro is still playing, and
    // after 0.7 s it has given way to idle.
    for (auto [name, length] : {std::pair{"intro", 0.5f}, std::pair{"idle", 1.0f}, std::pair{"animation", 0.3f}}) {
      auto clip = std::make_shared<Engine::AnimationClip>(name);
      clip->SetLength(length);
      view->AddAnimation(clip);
    }
  }
  SceneObject* actor = nullptr;
  Engine::SkeletonView* view = nullptr;
};

TEST_F(AnimationComponentsTest, IntroPlaysOnceThenIdleLoopsAndItsObjectsAppear) {
  // Starts inactive and is handed to the component, which has to switch it on only when the intro
  // is over.
  auto* extra = SceneObject::Create("Sparkle");
  extra->SetActive(false);
  auto* idle = actor->AddComponent<SkeletonEndPlayIdle>();
  idle->StartAnimtionName = "intro";
  idle->AnimtionName = "idle";
  idle->Sprite = {extra};
  actor->SetActive(true);
  ASSERT_TRUE(view->GetCurrent(0));
  EXPECT_EQ(view->GetCurrent(0)->AnimationName(), "intro");
  StepSeconds(0.3);
  EXPECT_FALSE(extra->ActiveSelf());
  StepSeconds(0.4);
  ASSERT_TRUE(view->GetCurrent(0));
  EXPECT_EQ(view->GetCurrent(0)->AnimationName(), "idle");
  EXPECT_TRUE(view->GetCurrent(0)->Loop());
  EXPECT_TRUE(extra->ActiveSelf());
  StepSeconds(2.5);  // idle passes do not restart anything
  EXPECT_EQ(view->GetCurrent(0)->AnimationName(), "idle");
  // Stopping must leave track 0 empty, with no idle queued to take its place.
  idle->StopAnim(view, 0, 0.2f);
  EXPECT_FALSE(view->GetCurrent(0));
}

TEST_F(AnimationComponentsTest, ClickPlaysTheClipOnceOnAClearedGraphic) {
  auto* player = actor->AddComponent<PlaySkeletonAnimation>();
  actor->SetActive(true);
  // Another track gets a looping clip first, so that the click can be seen to clear the whole
  // graphic and not just the track it plays on.
  view->SetAnimation(1, "idle", true);
  // No clip name was set, so the default, "animation", is expected on track 0.
  player->OnClick();
  EXPECT_FALSE(view->GetCurrent(1));
  ASSERT_TRUE(view->GetCurrent(0));
  EXPECT_EQ(view->GetCurrent(0)->AnimationName(), "animation");
  EXPECT_FALSE(view->GetCurrent(0)->Loop());
}

TEST_F(AnimationComponentsTest, AnimationStartInvokesTheCallback) {
  auto* callback = actor->AddComponent<AnimationCallBack>();
  callback->AnimationStart();  // nothing wired: nothing happens
  int calls = 0;
  // The listener captures a local by reference, so it must not be called after this test ends.
  callback->callBack.AddListener([&calls] { ++calls; });
  callback->AnimationStart();
  EXPECT_EQ(calls, 1);
}

}  // namespace
