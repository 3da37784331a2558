#pragma once
// Services the navigation screens call: the interstitial offer of the ads layer ("try an
// interstitial now, if one is due") and the scene's click sound.
namespace Nimbra::Navigation {

/// Offers an interstitial: the application's InterstitialAdsController shows one when it is due.
void OfferInterstitial();
/// Plays the scene's click sound when the scene has a SoundController.
void PlayClickSound();

}  // namespace Nimbra::Navigation
