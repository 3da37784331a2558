#include "ads/listeners/DUAdsController.h"

#include <utility>

#include "ads/listeners/DUAdsTipsPanel.h"
#include "ads/listeners/InterstitialAdsController.h"
#include "ads/screen/AdsPanels.h"
#include "ads/screen/VideoQuestion.h"
#include "ads/source/Ads.h"
#include "core/app/Log.h"

namespace {

/// A handle that was given a target which has since been destroyed.
template <class T>
bool WasSetButDied(const Engine::Ref<T>& r) {
  // A handle never set, or Reset, has a null token and so causes no warning.
  return r.TokenUnchecked() != nullptr && !r;
}

/// Makes lock the controller's waiting caller (in slot) and, with AskFirst, asks the screen's
/// question before the video: yes watches it, no (or stepping out) leaves nobody waiting.
/// Without a question panel the video starts at once.
template <class Lock>
void AskThenWatch(DUAdsController& controller, Engine::Ref<Lock> DUAdsController::*slot, Lock* lock,
                  DUAdsController::Question ask) {
  controller.*slot = lock;
  if (ask == DUAdsController::Question::None) {
    controller.WatchVideoAds();
    return;
  }
  Engine::Ref<DUAdsController> self(&controller);
  Engine::Ref<Lock> asked(lock);
  auto watch = [self] {
    if (self) self->WatchVideoAds();
  };
  Nimbra::Ads::VideoQuestion* question = Nimbra::Ads::AdsPanels::QuestionOf(controller.panels.Get());
  if (!question) {
    watch();
    return;
  }
  question->Ask(watch, [self, slot, asked] {
    if (self && ((*self.Get()).*slot).Get() == asked.Get()) ((*self.Get()).*slot).Reset();
  });
}

}  // namespace

void DUAdsController::WatchVideoAds() {
  notReadyHeard_ = false;
  Engine::Ref<DUAdsController> self(this);
  Nimbra::Ads::RewardedVideoHandlers handlers;
  handlers.displayed = [self] {
    if (DUAdsController* controller = self.Get()) controller->OnVideoDisplayed();
  };
  handlers.granted = [self](const Nimbra::Ads::RewardGrant& grant) {
    if (DUAdsController* controller = self.Get()) controller->OnRewardGranted(grant);
  };
  const bool shown = Nimbra::Ads::Ads::ShowRewardedVideo(std::move(handlers));
  // Before the facade is initialised (or with no registered source) nobody says "not ready";
  // the player still deserves to know why nothing plays.
  if (!shown && !notReadyHeard_) ShowNotReadyNotice();
}

void DUAdsController::WatchVideoAdsFor(IDUAdsLock* lock, Question question) {
  AskThenWatch(*this, &DUAdsController::caller, lock, question);
}

void DUAdsController::WatchVideoAdsFor(IFGAdsLock* lock, Question question) {
  AskThenWatch(*this, &DUAdsController::caller2, lock, question);
}

void DUAdsController::ClearCallers() {
  caller.Reset();
  caller2.Reset();
}

void DUAdsController::OnRewardGranted(const Nimbra::Ads::RewardGrant&) {
  if (caller) {
    caller->AdsUnLock();
  } else if (WasSetButDied(caller)) {
    Nimbra::Log::Warning("The rewarded video's caller is gone; the reward is dropped");
  }
  if (caller2) {
    caller2->AdsUnLock();
  } else if (WasSetButDied(caller2)) {
    Nimbra::Log::Warning("The rewarded video's caller is gone; the reward is dropped");
  }
  if (auto* interstitials = InterstitialAdsController::instance()) interstitials->ResetInterstitialAd();
  ClearCallers();
}

void DUAdsController::OnRewardedVideoNotReady() {
  notReadyHeard_ = true;
  ShowNotReadyNotice();
}

void DUAdsController::OnVideoDisplayed() {
  if (caller) caller->OnRewardedAdDisplayedEvent();
}

void DUAdsController::ShowNotReadyNotice() {
  if (DUAdsTipsPanel* panel = Nimbra::Ads::AdsPanels::TipsPanelOf(panels.Get()))
    panel->Show(kNotReadyKey);
  else
    Nimbra::Log::Warning("No rewarded video is ready, and this screen has no notice to say so");
}
