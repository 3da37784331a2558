// The ad overlay on a headless display: it appears with a show, offers an interstitial's close
// button only once the countdown has ended, passes taps on the ad body and the button to the
// SDK, and goes away with the show. A rewarded video can be closed early, after a question,
// and the back key acts on the ad alone.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Display.h"
#include "engine/render/Text.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdOverlayView.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UiShapes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAdNetwork.h"

namespace {

using Engine::AdMediation;

// The overlay survives scene changes, so it lives among the survivors.
Engine::SceneObject* FindOverlay(const std::string& path) {
  for (Engine::SceneObject* root : Engine::SceneManager::SurvivorsScene().GetRootObjects()) {
    if (root->Name() != "AdOverlay") continue;
    if (path.empty()) return root;
    Engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->GetSceneObject() : nullptr;
  }
  return nullptr;
}

class AdOverlayViewTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    if (!Engine::Display::IsOpen()) {
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
      ASSERT_TRUE(Engine::Display::Open({108, 192, true, "sdk tests"}));
    }
    Engine::AdNetworkSettings s = Testing::TestAdNetwork();
    s.loadLatencySeconds = 0;
    s.interstitialSeconds = 1.0;
    ads.SetSettings(s);
    ads.SetSdkKey("k");
    ads.InitializeSdk();
    ads.LoadInterstitial("i");
    ads.LoadRewardedAd("r");
  }
  void TearDown() override {
    EngineFixture::TearDown();  // destroys the overlay
    Engine::UiShapes::ClearCache();
    Engine::Fonts::CloseAll();  // the overlay's texts opened fonts
  }
  // One frame: the SDK moves on by a frame and the overlay follows, as in the game.
  void Frame() {
    ads.Advance(kFrame);
    Engine::AdOverlayView::Present(ads);
    Step();
  }
  AdMediation ads;
};

TEST_F(AdOverlayViewTest, TheOverlayFollowsTheShowAndForwardsTaps) {
  int clicks = 0, hidden = 0;
  ads.Interstitial().Clicked.AddListener([&](const std::string&, const Engine::AdInfo&) { ++clicks; });
  ads.Interstitial().Hidden.AddListener([&](const std::string&, const Engine::AdInfo&) { ++hidden; });
  Frame();
  EXPECT_EQ(FindOverlay(""), nullptr) << "no show, no overlay";

  ads.ShowInterstitial("i");
  Frame();
  Engine::SceneObject* close = FindOverlay("Body/CloseButton");
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->ActiveInHierarchy()) << "no close button during the countdown";

  auto* body = FindOverlay("Body")->GetComponent<Engine::AdOverlayView>();
  ASSERT_NE(body, nullptr);
  Engine::PointerEventData tap;
  body->OnPointerClick(tap);
  EXPECT_EQ(clicks, 1);

  for (int i = 0; i < 70; ++i) Frame();
  ASSERT_TRUE(close->ActiveInHierarchy());
  close->GetComponent<Engine::Button>()->Press();
  EXPECT_EQ(hidden, 1);
  Frame();
  Frame();
  EXPECT_EQ(FindOverlay(""), nullptr) << "the overlay leaves with the show";
}

TEST_F(AdOverlayViewTest, ARewardedVideoClosedEarlyAsksFirstAndTheBackKeyStaysWithTheAd) {
  int rewards = 0, hidden = 0;
  ads.Rewarded().ReceivedReward.AddListener(
      [&](const std::string&, const Engine::AdReward&, const Engine::AdInfo&) { ++rewards; });
  ads.Rewarded().Hidden.AddListener([&](const std::string&, const Engine::AdInfo&) { ++hidden; });
  EXPECT_FALSE(Engine::AdOverlayView::Back(ads)) << "no ad: the back key is the screen's";
  Frame();
  ads.ShowRewardedAd("r");
  Frame();
  Engine::SceneObject* close = FindOverlay("Body/CloseButton");
  Engine::SceneObject* question = FindOverlay("Body/Question");
  ASSERT_NE(close, nullptr);
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(close->ActiveInHierarchy()) << "a video can be closed from the start";

  // The back key asks; asked again, it keeps watching; the video waits while asking.
  EXPECT_TRUE(Engine::AdOverlayView::Back(ads));
  EXPECT_TRUE(question->ActiveInHierarchy());
  const double left = ads.CurrentShow()->remainingSeconds;
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_DOUBLE_EQ(ads.CurrentShow()->remainingSeconds, left);
  EXPECT_TRUE(Engine::AdOverlayView::Back(ads));
  EXPECT_FALSE(question->ActiveInHierarchy());
  Frame();
  EXPECT_LT(ads.CurrentShow()->remainingSeconds, left);

  // Close, then give up: the video ends with nothing granted.
  close->GetComponent<Engine::Button>()->Press();
  ASSERT_TRUE(question->ActiveInHierarchy());
  Engine::Transform* giveUp = question->GetTransform()->Find("Card/CloseVideo");
  ASSERT_NE(giveUp, nullptr);
  giveUp->GetSceneObject()->GetComponent<Engine::Button>()->Press();
  EXPECT_EQ(ads.CurrentShow(), nullptr);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(rewards, 0);

  // An interstitial still counting down swallows the back key and stays.
  ads.ShowInterstitial("i");
  Frame();
  EXPECT_TRUE(Engine::AdOverlayView::Back(ads));
  EXPECT_NE(ads.CurrentShow(), nullptr);
}

}  // namespace
