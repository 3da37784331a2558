/*
 * Ties interstitials to a button, a toggle or a screen's start. The first two go through
 * InterstitialAdsController, which shows one only when due; the start-up check asks the facade
 * directly.
 */
#include "ads/listeners/InterstitialOffers.h"

#include "ads/listeners/InterstitialAdsController.h"
#include "ads/source/Ads.h"
#include "core/app/Log.h"
#include "core/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

void ButtonInterstitialShow::Awake() {
  auto* button = GetComponent<Engine::Button>();
  if (!button) {
    Nimbra::Log::Warning("ButtonInterstitialShow needs a button on its object");
    return;
  }
  // The controller is fetched at click time, so Awake alone does not create it.
  button->onClick.AddListener(this, [] {
    InterstitialAdsController* controller = InterstitialAdsController::GetOrCreate();
    controller->adsTimeStart = true;
    controller->WatchVideoAds();
  });
}

void ToggleInterstitialShow::Awake() {
  auto* toggle = GetComponent<Engine::Toggle>();
  if (!toggle) {
    Nimbra::Log::Warning("ToggleInterstitialShow needs a toggle on its object");
    return;
  }
  toggle->onValueChanged.AddListener(this, [](bool) { InterstitialAdsController::GetOrCreate()->WatchVideoAds(); });
}

void CheckInterstitialOnStart::Start() {
  // The default false means a missing flag asks for nothing.
  if (Nimbra::Utils::Prefs::GetBool(kSavedKey, false)) Nimbra::Ads::Ads::ShowInterstitial();
}
