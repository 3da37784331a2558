#pragma once
// Services the navigation screens call: the interstitial offer of the ads layer ("try an
// interstitial now, if one is due") and the scene's click sound.
#include <functional>

namespace Nimbra::Navigation {

/// Offers an interstitial: the application's InterstitialAdsController shows one when it is due.
void OfferInterstitial();
/// Replaces what OfferInterstitial does (tests count the offers); empty restores it.
void SetInterstitialOffer(std::function<void()> offer);
/// Plays the scene's click sound when the scene has a SoundController.
void PlayClickSound();

}  // namespace Nimbra::Navigation
