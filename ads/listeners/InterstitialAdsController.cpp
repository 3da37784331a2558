#include "ads/listeners/InterstitialAdsController.h"

#include "ads/source/Ads.h"
#include "core/bus/MessagerCenter.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

using Nimbra::DelegateDef;
using Nimbra::MessagerCenter;
namespace Messages = Nimbra::Messages;

InterstitialAdsController* InterstitialAdsController::GetOrCreate() {
  if (InterstitialAdsController* existing = instance()) return existing;
  Engine::SceneObject* o = Engine::SceneObject::Create("InterstitialAdsController");
  Engine::DontDestroyOnLoad(o);
  auto* controller = o->AddComponent<InterstitialAdsController>();
  // Inside a scene build the controller wakes (and becomes instance()) once the build ends.
  return instance() ? instance() : controller;
}

void InterstitialAdsController::OnAwake() {
  AppSingleton::OnAwake();
  for (const char* message :
       {Messages::OnInterstitialAdClosed, Messages::OnInterstitialAdNotReady, Messages::OnInterstitialAdFailed})
    MessagerCenter<>::Register(message, DelegateDef<>(this, &InterstitialAdsController::OnInterstitialOver));
}

void InterstitialAdsController::OnDestroy() {
  for (const char* message :
       {Messages::OnInterstitialAdClosed, Messages::OnInterstitialAdNotReady, Messages::OnInterstitialAdFailed})
    MessagerCenter<>::UnRegister(message, DelegateDef<>(this, &InterstitialAdsController::OnInterstitialOver));
}

void InterstitialAdsController::Update() {
  if (!adsTimeStart) return;
  time += Engine::Time::DeltaTime();
  if (time > maxTime) buttonNeedAds = true;
}

void InterstitialAdsController::InterstitialAdsTimeStart() { adsTimeStart = true; }

void InterstitialAdsController::WatchVideoAds() {
  const bool due = buttonNeedAds;
  adsTimeStart = true;
  if (!due) return;
  ac = nullptr;
  Nimbra::Ads::Ads::ShowInterstitial();
}

void InterstitialAdsController::WatchVideoAds(std::function<void()> callBack) {
  const bool due = buttonNeedAds;
  adsTimeStart = true;
  if (!due) {
    ac = nullptr;
    if (callBack) callBack();
    return;
  }
  ac = std::move(callBack);
  const bool shown = Nimbra::Ads::Ads::ShowInterstitial();
  // A source that cannot show says so on the bus (and that ran the continuation already).
  // When the facade asked no source at all (not initialised, no registered source), no
  // message will ever come: go on now rather than leave the player waiting.
  if (!shown) RunContinuation();
}

void InterstitialAdsController::ResetInterstitialAd() {
  time = 0;
  buttonNeedAds = false;
}

void InterstitialAdsController::OnInterstitialOver() {
  time = 0;
  buttonNeedAds = false;
  RunContinuation();
}

void InterstitialAdsController::RunContinuation() {
  if (!ac) return;
  std::function<void()> next = std::move(ac);
  ac = nullptr;
  next();
}
