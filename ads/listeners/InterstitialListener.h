#pragma once
// InterstitialListener: a base for components that want the interstitial messages. One per
// application; it subscribes when created and unsubscribes when destroyed, and its handlers do
// nothing here. The closed handler takes a text argument, so it hears the text bus's
// "OnInterstitialAdClosed" only, never the plain one the ad sources send.
#include <string>

#include "core/singletons/AppSingleton.h"

class InterstitialListener : public Nimbra::Utils::AppSingleton<InterstitialListener> {
 public:
  virtual void OnInterstitialAdClosed(const std::string& text) { (void)text; }
  virtual void OnInterstitialAdNotReady() {}
  virtual void OnInterstitialAdFailed() {}

  /// Asks the ad facade for an interstitial directly, without the 50 s count.
  void WatchVideoAds();

 protected:
  void OnAwake() override;
  void OnDestroy() override;
};
