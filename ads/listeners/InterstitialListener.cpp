/*
 * Connects three virtual handlers to the message bus for the life of the component. OnAwake
 * registers them and OnDestroy removes them, so a subclass only overrides the handlers it needs.
 */
#include "ads/listeners/InterstitialListener.h"

#include "ads/source/Ads.h"
#include "core/bus/MessagerCenter.h"

using Nimbra::DelegateDef;
using Nimbra::MessagerCenter;
namespace Messages = Nimbra::Messages;

void InterstitialListener::WatchVideoAds() { Nimbra::Ads::Ads::ShowInterstitial(); }

// An override in a subclass has to call this one, or none of the handlers is registered.
void InterstitialListener::OnAwake() {
  AppSingleton::OnAwake();
  MessagerCenter<std::string>::Register(Messages::OnInterstitialAdClosed,
                                        DelegateDef<std::string>(this, &InterstitialListener::OnInterstitialAdClosed));
  MessagerCenter<>::Register(Messages::OnInterstitialAdNotReady,
                             DelegateDef<>(this, &InterstitialListener::OnInterstitialAdNotReady));
  MessagerCenter<>::Register(Messages::OnInterstitialAdFailed,
                             DelegateDef<>(this, &InterstitialListener::OnInterstitialAdFailed));
}

// Mirrors OnAwake: bus type, message and method must match the registration, so change each pair
// together.
void InterstitialListener::OnDestroy() {
  MessagerCenter<std::string>::UnRegister(
      Messages::OnInterstitialAdClosed, DelegateDef<std::string>(this, &InterstitialListener::OnInterstitialAdClosed));
  MessagerCenter<>::UnRegister(Messages::OnInterstitialAdNotReady,
                               DelegateDef<>(this, &InterstitialListener::OnInterstitialAdNotReady));
  MessagerCenter<>::UnRegister(Messages::OnInterstitialAdFailed,
                               DelegateDef<>(this, &InterstitialListener::OnInterstitialAdFailed));
}
