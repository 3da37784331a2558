/*
 * Passes on requests from the navigation screens: an offer set by SetInterstitialOffer replaces
 * the ads controller, which is then not fetched or created here, and without a SoundController a
 * click is silent.
 */
#include "navigation/Services.h"

#include "ads/listeners/InterstitialAdsController.h"
#include "core/util/SoundController.h"

namespace Nimbra::Navigation {
namespace {

std::function<void()>& Offer() {
  static std::function<void()> offer;
  return offer;
}

}  // namespace

void OfferInterstitial() {
  if (auto& offer = Offer()) {
    offer();
    return;
  }
  InterstitialAdsController::GetOrCreate()->WatchVideoAds();
}

void SetInterstitialOffer(std::function<void()> offer) { Offer() = std::move(offer); }

void PlayClickSound() {
  if (auto* sound = SoundController::instance()) sound->PlayClickSound();
}

}  // namespace Nimbra::Navigation
