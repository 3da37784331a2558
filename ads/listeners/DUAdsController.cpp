/*
 * Carries one rewarded-video request from asking to outcome. A request goes to the ad facade, and
 * its answer arrives through the inherited message handlers: a grant calls AdsUnLock() on the
 * pending callers, while a not-ready message raises the notice. notReadyHeard_ links the two
 * paths, so a refused request shows its notice once.
 */
#include "ads/listeners/DUAdsController.h"

#include "ads/listeners/DUAdsTipsPanel.h"
#include "ads/listeners/InterstitialAdsController.h"
#include "ads/screen/AdsPanels.h"
#include "ads/source/Ads.h"
#include "core/app/Consts.h"
#include "core/app/Log.h"

namespace {

/// A handle that was given a target which has since been destroyed.
template <class T>
bool WasSetButDied(const Engine::Ref<T>& r) {
  // A handle never set, or Reset, has a null token and so causes no warning.
  return r.TokenUnchecked() != nullptr && !r;
}

}  // namespace

void DUAdsController::WatchVideoAds() {
  // Cleared before the call, because the not-ready message can arrive while ShowRewardedVideo is
  // still running.
  notReadyHeard_ = false;
  const bool shown = Nimbra::Ads::Ads::ShowRewardedVideo();
  // Before the facade is initialised (or with no registered source) nobody says "not ready";
  // the player still deserves to know why nothing plays.
  if (!shown && !notReadyHeard_) ShowNotReadyNotice();
}

void DUAdsController::WatchVideoAdsFor(IDUAdsLock* lock) {
  caller = lock;
  WatchVideoAds();
}

void DUAdsController::WatchVideoAdsFor(IFGAdsLock* lock) {
  caller2 = lock;
  WatchVideoAds();
}

void DUAdsController::OnUserEarnedReward(const std::string& unit) {
  // Grants of other units leave the callers pending.
  if (unit != Nimbra::Consts::rewardVideoID) return;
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
  // With both handles empty, a repeated grant unlocks nothing.
  caller.Reset();
  caller2.Reset();
}

void DUAdsController::OnRewardedVideoNotReady() {
  notReadyHeard_ = true;
  ShowNotReadyNotice();
}

void DUAdsController::OnRewardedAdDisplayedEvent(const std::string& unit) {
  if (unit == Nimbra::Consts::rewardVideoID && caller) caller->OnRewardedAdDisplayedEvent();
}

void DUAdsController::ShowNotReadyNotice() {
  if (DUAdsTipsPanel* panel = Nimbra::Ads::AdsPanels::TipsPanel())
    panel->Show(kNotReadyKey);
  else
    Nimbra::Log::Warning("No rewarded video is ready, and this screen has no notice to say so");
}
