/*
 * Null-checks the creator's advert requests before passing them on. The interstitial pair fetches
 * its controller on every call, while the rewarded calls use the controller passed in.
 * ShowUnlocked goes through that controller to its success panel and leaves the action there for
 * later, or runs it itself when no panel is found.
 */
#include "creator/screen/AdsHooks.h"

#include "ads/listeners/DUAdsController.h"
#include "ads/listeners/InterstitialAdsController.h"
#include "ads/locks/DUAdsSuccessTipsPanel.h"
#include "ads/screen/AdsPanels.h"
#include "core/app/Log.h"
#include "core/util/SoundController.h"

namespace Creator {

void OfferInterstitial() {
  if (InterstitialAdsController* ads = InterstitialAdsController::GetOrCreate()) ads->WatchVideoAds();
}

void ResetInterstitial() {
  if (InterstitialAdsController* ads = InterstitialAdsController::GetOrCreate()) ads->ResetInterstitialAd();
}

namespace {
// A template, so that caller reaches WatchVideoAdsFor with its own lock type.
template <class Lock>
void Watch(DUAdsController* rewards, Lock* caller) {
  if (rewards)
    rewards->WatchVideoAdsFor(caller);
  else
    Nimbra::Log::Warning("The creator has no reward controller; no video is asked for");
}
}  // namespace

void WatchRewardedFor(DUAdsController* rewards, IDUAdsLock* caller) { Watch(rewards, caller); }

void WatchRewardedFor(DUAdsController* rewards, IFGAdsLock* caller) { Watch(rewards, caller); }

void ShowUnlocked(DUAdsController* rewards, const Engine::SpritePtr& picture, Engine::Color tint,
                  Engine::SceneObject* caller, std::function<void()> use) {
  // Null rewards are passed on as null panels, so both cases end in the same check below.
  DUAdsSuccessTipsPanel* panel = Nimbra::Ads::AdsPanels::SuccessPanelOf(rewards ? rewards->panels.Get() : nullptr);
  if (!panel) {
    // No panel to present it on: the unlock still counts and the item goes on at once.
    if (use) use();
    return;
  }
  PlaySoundEffect(SoundEffect::Unlock);
  panel->GetSceneObject()->SetActive(true);
  panel->OpenAdsSuccessTipsPanel(picture, tint);
  panel->call = caller;
  panel->ac = std::move(use);
}

}  // namespace Creator
