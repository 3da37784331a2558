// The reward hand-off of a screen and the application's interstitial count: who gets a granted
// reward (and who never does), the notice when no video is ready, the 50 s count between
// interstitials and the continuations of actions that leave a screen.
#include <gtest/gtest.h>

#include <functional>

#include "ads/listeners/DUAdsController.h"
#include "ads/listeners/DUAdsTipsPanel.h"
#include "ads/listeners/InterstitialAdsController.h"
#include "ads/listeners/InterstitialListener.h"
#include "ads/listeners/InterstitialOffers.h"
#include "ads/screen/AdsPanelKit.h"
#include "ads/screen/VideoQuestion.h"
#include "core/localization/LocalizationEvent.h"
#include "engine/scene/SceneModel.h"
#include "engine/ui/Button.h"
#include "tests/ads/AdsFixture.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/DUSelectPanel.h"
#include "widgets/panels/ModalBackdrop.h"

namespace {

using namespace AdsTesting;

/// Something a video can unlock, counting its unlocks.
class CountingLock : public Engine::Behaviour, public IDUAdsLock {
 public:
  int unlocks = 0, displayed = 0;
  std::string Key() const override { return "k"; }
  // Turns false after the first unlock, as a real lock does once its item is open.
  bool AdsLock() const override { return unlocks == 0; }
  void AdsUnLock() override { ++unlocks; }
  void OnRewardedAdDisplayedEvent() override { ++displayed; }
};

// The other kind of waiting object, held in the controller's caller2 beside the ordinary caller.
class CountingHairLock : public Engine::Behaviour, public IFGAdsLock {
 public:
  int unlocks = 0;
  void AdsUnLock() override { ++unlocks; }
};

class RewardTest : public AdsFixture {
 protected:
  // The controller gets its panels before the step, so it has them from its first frame on. The
  // step comes before a test sends messages or asks for a video.
  void SetUp() override {
    AdsFixture::SetUp();
    canvas = Nimbra::UI::Kit::ScreenCanvas("Canvas");
    panels = Nimbra::Ads::AdsPanelKit::Build(canvas, Nimbra::Ads::AdsScreen::Main);
    controller = Engine::SceneObject::Create("Controller")->AddComponent<DUAdsController>();
    controller->panels = panels;
    Step();
  }
  CountingLock* NewLock(const std::string& name) {
    return Engine::SceneObject::Create(name)->AddComponent<CountingLock>();
  }
  bool NoticeShown() const { return panels->adsTipsPanel->GetSceneObject()->ActiveSelf(); }
  bool Asking() const { return panels->videoQuestion->IsAsking(); }
  /// The player's answer to "Watch a short video to unlock this?".
  void Answer(bool yes) {
    // Clicks through the question's own panel, so an answer takes the same way as a player's tap.
    auto* question = panels->videoQuestion->GetComponent<DUSelectPanel>();
    yes ? question->AffirmClick() : question->CancelClick();
  }

  Engine::RectTransform* canvas = nullptr;
  Nimbra::Ads::AdsPanels* panels = nullptr;
  DUAdsController* controller = nullptr;
};

// The controller keeps one waiting caller of each kind. A new caller replaces the one before it,
// and a single grant serves both kinds and then clears them.
TEST_F(RewardTest, AGrantReachesTheLastCallerOnceAndAnotherUnitsGrantNobody) {
  StartAdsLoaded();
  CountingLock* first = NewLock("First");
  CountingLock* second = NewLock("Second");
  CountingHairLock* hair = Engine::SceneObject::Create("Hair")->AddComponent<CountingHairLock>();
  controller->caller = first;
  controller->caller = second;  // two taps before any video: the second one waits
  controller->caller2 = hair;

  // Both units use the same message and differ only in the unit name it carries, so the controller
  // has to compare that name before it pays out.
  Nimbra::MessagerCenter<std::string>::Broadcast(Nimbra::Messages::OnUserEarnedReward, kRewarded2);
  EXPECT_EQ(second->unlocks, 0) << "the second unit's grant is not for the screens";

  // Starts the video without the question, for the callers set by hand above.
  controller->WatchVideoAds();
  Frame();
  // The start of the video is passed on to the waiting caller too, ahead of any reward.
  EXPECT_EQ(second->displayed, 1);
  WatchToTheEndAndClose();
  EXPECT_EQ(first->unlocks, 0);
  EXPECT_EQ(second->unlocks, 1);
  EXPECT_EQ(hair->unlocks, 1);
  EXPECT_FALSE(controller->caller);
  EXPECT_FALSE(controller->caller2);

  // The same message as the real grant, sent again: with both callers cleared it finds nobody to
  // unlock.
  Nimbra::MessagerCenter<std::string>::Broadcast(Nimbra::Messages::OnUserEarnedReward, kRewarded);
  EXPECT_EQ(second->unlocks, 1) << "a grant is given once";
}

// The caller is held from the moment the question appears, so a no has to clear it. Otherwise a
// later, unrelated grant would unlock an item the player had turned down.
TEST_F(RewardTest, ALockedItemAsksBeforeItsVideoAndNoLeavesNothingWaiting) {
  StartAdsLoaded();
  CountingLock* lock = NewLock("Lock");
  controller->WatchVideoAdsFor(lock);
  Frame();
  EXPECT_TRUE(Asking());
  EXPECT_EQ(network.CurrentShow(), nullptr) << "no video before the player says yes";
  Answer(false);
  Frame();
  EXPECT_FALSE(Asking());
  EXPECT_EQ(network.CurrentShow(), nullptr);
  EXPECT_FALSE(controller->caller) << "no: nothing stays waiting for a reward";

  // Stepping out of the question (back key, a tap beside it) is a no as well.
  controller->WatchVideoAdsFor(lock);
  Frame();
  panels->videoQuestion->GetComponent<Nimbra::UI::ModalBackdrop>()->Dismiss();
  EXPECT_FALSE(controller->caller);

  // Asking again after two refusals works as the first time did, so a no leaves no trace in the
  // question either.
  controller->WatchVideoAdsFor(lock);
  Answer(true);
  Frame();
  ASSERT_NE(network.CurrentShow(), nullptr);
  WatchToTheEndAndClose();
  EXPECT_EQ(lock->unlocks, 1);
}

// The reward arrives after its receiver has been destroyed. The controller must notice that the
// object is gone instead of calling it, and must still clear the caller so that the next request
// starts fresh.
TEST_F(RewardTest, ARewardForACallerDestroyedMeanwhileIsDroppedWithAWarning) {
  StartAdsLoaded();
  CountingLock* lock = NewLock("Lock");
  controller->WatchVideoAdsFor(lock);
  Answer(true);
  Frame();
  Engine::DestroyImmediate(lock->GetSceneObject());  // the screen changed under the video

  // Capturing begins only now, so the warning checked below comes from the grant and not from the
  // setup.
  Testing::LogCapture log;
  WatchToTheEndAndClose();
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "caller is gone; the reward is dropped"));
  EXPECT_FALSE(controller->caller);
}

// The request fails because the loads are still running. The caller is kept, unlike after a no:
// the player did agree to the video.
TEST_F(RewardTest, NoVideoReadyShowsTheNoticeAndKeepsTheCallerWaiting) {
  StartAds();  // nothing has loaded yet
  CountingLock* lock = NewLock("Lock");
  controller->WatchVideoAdsFor(lock);
  Answer(true);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(panels->adsTipsPanel->tips->GetComponent<Corvane::LocalizationEvent>()->key(), "AdsLoading");
  EXPECT_EQ(lock->unlocks, 0);
  EXPECT_TRUE(controller->caller == lock);

  // A tenth of a second past the notice's own show time, so that its last frame does not decide
  // the result.
  StepSeconds(DUAdsTipsPanel::kShowSeconds + 0.1);
  EXPECT_FALSE(NoticeShown()) << "the notice goes by itself";
}

// A facade that was never initialised sends no not-ready message, so here the notice has to follow
// from the false that the request returns.
TEST_F(RewardTest, TheNoticeAlsoShowsWhenTheFacadeCannotAskAnySource) {
  CountingLock* lock = NewLock("Lock");
  controller->WatchVideoAdsFor(lock);  // the facade was never initialised
  Answer(true);
  EXPECT_TRUE(NoticeShown());
  panels->adsTipsPanel->closeBtn->Press();
  EXPECT_FALSE(NoticeShown());
}

// Two screens with their own panels are alive together. Question and notice must come up on the
// panels of the controller that was asked, first for the fixture's controller and then for the
// other one.
TEST_F(RewardTest, EachControllerAsksAndWarnsOnItsOwnScreensPanelsWhileAnotherScreensAreAlive) {
  StartAds();  // nothing has loaded yet: a yes ends at the notice
  Nimbra::Ads::AdsPanels* other =
      Nimbra::Ads::AdsPanelKit::Build(Nimbra::UI::Kit::ScreenCanvas("Other"), Nimbra::Ads::AdsScreen::Creator);
  Frame();
  controller->WatchVideoAdsFor(NewLock("Lock"));
  EXPECT_TRUE(Asking());
  EXPECT_FALSE(other->videoQuestion->IsAsking());
  Answer(true);
  EXPECT_TRUE(NoticeShown());
  EXPECT_FALSE(other->adsTipsPanel->GetSceneObject()->ActiveSelf());
  // Closes the notice so that the first screen is clear before the second controller is tried.
  panels->adsTipsPanel->closeBtn->Press();

  auto* otherController = Engine::SceneObject::Create("OtherController")->AddComponent<DUAdsController>();
  otherController->panels = other;
  otherController->WatchVideoAdsFor(NewLock("OtherLock"));
  EXPECT_FALSE(Asking());
  EXPECT_TRUE(other->videoQuestion->IsAsking());
}

// With no panels there is nowhere to put the question, so the request goes straight to the video.
// That fails too, and the log gets the message the notice would have shown. The caller stays
// waiting, as it does when a notice is there.
TEST_F(RewardTest, AControllerWithoutPanelsStartsTheVideoUnaskedAndLogsAMissingOne) {
  controller->panels.Reset();
  Testing::LogCapture log;
  CountingLock* lock = NewLock("Lock");
  controller->WatchVideoAdsFor(lock);  // the facade was never initialised: no video
  EXPECT_FALSE(Asking());
  EXPECT_FALSE(NoticeShown());
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "this screen has no notice to say so"));
  EXPECT_TRUE(controller->caller == lock);
}

class InterstitialTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // The count between interstitials belongs to the application and not to a screen, so the test
    // takes the shared controller.
    controller = InterstitialAdsController::GetOrCreate();
    Step();
  }
  // Checks the format as well, because a rewarded video on screen must not pass for an
  // interstitial.
  bool InterstitialShowing() const {
    return network.CurrentShow() && network.CurrentShow()->format == Engine::AdFormat::Interstitial;
  }
  InterstitialAdsController* controller = nullptr;
};

// The first offer only starts the clock. Offers at 12, 24, 36 and 48 s show nothing and do not set
// it back; the one at 51 s shows the ad.
TEST_F(InterstitialTest, OffersShowNothingUntilFiftySecondsAfterTheFirstThenStartAgain) {
  StartAdsLoaded();
  EXPECT_FALSE(controller->adsTimeStart);
  controller->WatchVideoAds();  // the first offering action only starts the count
  EXPECT_FALSE(InterstitialShowing());
  for (int i = 0; i < 4; ++i) {
    Seconds(12);
    controller->WatchVideoAds();
    EXPECT_FALSE(InterstitialShowing()) << "at " << (i + 1) * 12 << " s";
  }
  Seconds(3);  // 51 s
  controller->WatchVideoAds();
  EXPECT_TRUE(InterstitialShowing());
  WatchToTheEndAndClose();
  // The close sets the time to zero, and the helper then runs one more frame, so exactly one frame
  // has been counted.
  EXPECT_FLOAT_EQ(controller->time, InterstitialTest::kFrame) << "the close started the count again";
  EXPECT_FALSE(controller->buttonNeedAds);
}

// A rewarded video counts as an ad as well: its grant clears the offer that had become due and
// sets the time back.
TEST_F(InterstitialTest, ARewardedGrantStartsTheCountAgain) {
  StartAdsLoaded();
  controller->WatchVideoAds();
  Seconds(51);
  // The flag goes up by itself once the time has passed; no further offer is needed for that.
  EXPECT_TRUE(controller->buttonNeedAds);
  auto* rewards = Engine::SceneObject::Create("Rewards")->AddComponent<DUAdsController>();
  Step();
  rewards->WatchVideoAds();
  WatchToTheEndAndClose();
  EXPECT_FALSE(controller->buttonNeedAds);
  // A loose bound, because the count restarts at the grant and frames still pass until the video
  // is closed.
  EXPECT_LT(controller->time, 1.0f);
  controller->WatchVideoAds();
  EXPECT_FALSE(InterstitialShowing()) << "no interstitial right after a video";
}

// An action that leaves the screen hands over its continuation and relies on it to go on. If it
// were lost the player would be stuck, and if it ran twice the screen would change twice. The four
// cases cover no ad due, an ad shown, an ad not loaded, and a facade that was not started.
TEST_F(InterstitialTest, AContinuationRunsExactlyOnceWhateverTheOutcome) {
  enum class Case { NoneDue, ShownThenClosed, NotLoaded, NoSourceAsked };
  for (Case c : {Case::NoneDue, Case::ShownThenClosed, Case::NotLoaded, Case::NoSourceAsked}) {
    SCOPED_TRACE(static_cast<int>(c));
    // The cases share one fixture, so the facade and the source are cleared here; otherwise
    // NoSourceAsked would find the facade started by an earlier case.
    Nimbra::Ads::Ads::Reset();
    Nimbra::Ads::AppLovinSource::ResetInstance();
    if (c != Case::NoSourceAsked) StartAds();
    // Only this case waits for the load. NotLoaded starts the facade but asks before anything is
    // ready.
    if (c == Case::ShownThenClosed) Seconds(1.1);
    controller->ResetInterstitialAd();
    // Sets the due flag directly instead of letting 50 s pass.
    controller->buttonNeedAds = c != Case::NoneDue;

    int runs = 0;
    controller->WatchVideoAds([&runs] { ++runs; });
    if (c == Case::ShownThenClosed) {
      // With an ad on screen the continuation waits for the close; in the other three cases it has
      // run by the time WatchVideoAds returns.
      EXPECT_EQ(runs, 0) << "the action waits for the interstitial";
      WatchToTheEndAndClose();
    }
    EXPECT_EQ(runs, 1);
    // A later failure or close message finds nothing left to run.
    Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::OnInterstitialAdFailed);
    // Both messages are sent because either can end an interstitial. The continuation must have
    // been taken out of ac when it ran, or one of them would run it again.
    Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::OnInterstitialAdClosed);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(controller->ac);
  }
}

// The offer needs nothing but to sit beside the Button. The first press starts the count, and the
// time goes on without further presses, so the next press at 51 s shows the ad.
TEST_F(InterstitialTest, AButtonWithTheOfferStartsTheCountAndOffersOnEveryClick) {
  StartAdsLoaded();
  Engine::SceneObject* o = Engine::SceneObject::Create("Button");
  auto* button = o->AddComponent<Engine::Button>();
  o->AddComponent<ButtonInterstitialShow>();
  Step();
  button->Press();
  EXPECT_TRUE(controller->adsTimeStart);
  EXPECT_FALSE(InterstitialShowing());
  Seconds(51);
  button->Press();
  EXPECT_TRUE(InterstitialShowing());
}

/// Counts what reaches an InterstitialListener.
class CountingInterstitialListener : public InterstitialListener {
 public:
  int closed = 0, notReady = 0;
  void OnInterstitialAdClosed(const std::string&) override { ++closed; }
  void OnInterstitialAdNotReady() override { ++notReady; }
};

// The close message exists with and without a text, and these are separate buses: registering on
// one does not hear the other. The listener takes the close with a text and the not-ready message
// without one.
TEST_F(InterstitialTest, TheListenerBaseHearsOnlyTheTextFormOfTheCloseMessage) {
  auto* listener = Engine::SceneObject::Create("Listener")->AddComponent<CountingInterstitialListener>();
  Step();
  // Must not reach the listener; if it did, closed would be 2 at the end.
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::OnInterstitialAdClosed);
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::OnInterstitialAdNotReady);
  Nimbra::MessagerCenter<std::string>::Broadcast(Nimbra::Messages::OnInterstitialAdClosed, "x");
  EXPECT_EQ(listener->closed, 1);
  EXPECT_EQ(listener->notReady, 1);
}

}  // namespace
