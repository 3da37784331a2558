#pragma once
// Services the navigation screens call that live in layers wired at boot: the interstitial
// offer of the ads layer ("try an interstitial now, if one is due") and the click sound.
#include <functional>

namespace Nimbra::Navigation {

/// Offers an interstitial through the installed offer; nothing when none is installed.
void OfferInterstitial();
/// Installs the offer (the game wires the ads layer's interstitial controller here).
void SetInterstitialOffer(std::function<void()> offer);
/// Plays the scene's click sound when the scene has a SoundController.
void PlayClickSound();

}  // namespace Nimbra::Navigation
