#pragma once
// InterstitialAdsController: decides when an interstitial is shown. Not on a timer, but at the
// player's actions: the first offering action starts a count, and once it passes maxTime
// (50 s) the next offering action asks the ad facade for an interstitial. Any interstitial
// outcome ("OnInterstitialAdClosed", "...NotReady", "...Failed") and every rewarded grant start
// the count again from 0.
//
// Actions that leave a screen pass a continuation: it runs exactly once, when the interstitial
// is over, or at once when none is due, none is loaded, or the facade asked no source at all.
//
// One per application (it survives scene changes); GetOrCreate makes it on first use.
#include <functional>

#include "core/singletons/AppSingleton.h"

class InterstitialAdsController : public Nimbra::Utils::AppSingleton<InterstitialAdsController> {
 public:
  /// Seconds counted since the count was last reset.
  float time = 0;
  /// The count runs.
  bool adsTimeStart = false;
  /// An interstitial is due at the next offering action.
  bool buttonNeedAds = false;
  /// Seconds after which an interstitial is due.
  float maxTime = 50;
  /// Continuation of the pending request.
  std::function<void()> ac;

  /// The application's controller, created (surviving scene changes) when there is none.
  static InterstitialAdsController* GetOrCreate();

  /// Starts the count.
  void InterstitialAdsTimeStart();
  /// An offering action: starts the count; shows an interstitial when one is due.
  void WatchVideoAds();
  /// The same for an action that goes on afterwards: callBack runs once the interstitial is
  /// over, or at once when none is due or none can be shown.
  void WatchVideoAds(std::function<void()> callBack);
  /// Starts the count again from 0 (nothing due).
  void ResetInterstitialAd();

 protected:
  void OnAwake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnInterstitialOver();
  void RunContinuation();
};
