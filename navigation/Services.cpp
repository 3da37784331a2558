/*
 * Forwards two calls to shared controllers; the click sound is skipped when no SoundController
 * exists, while the interstitial call is unconditional.
 */
#include "navigation/Services.h"

#include "ads/listeners/InterstitialAdsController.h"
#include "core/util/SoundController.h"

namespace Nimbra::Navigation {
void OfferInterstitial() { InterstitialAdsController::GetOrCreate()->WatchVideoAds(); }

void PlayClickSound() {
  if (auto* sound = SoundController::instance()) sound->PlayClickSound();
}

}  // namespace Nimbra::Navigation
