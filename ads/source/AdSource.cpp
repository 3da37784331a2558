/*
 * Answers each ad request without displaying anything: a show broadcasts its closed message before
 * it returns true, so a caller may hear of the end before it has the answer.
 */
#include "ads/source/AdSource.h"

#include <algorithm>

#include "core/app/Log.h"
#include "core/bus/MessagerCenter.h"

namespace Nimbra::Ads {

AdSource& AdSource::instance() {
  // Allocated once and not deleted, so it stays usable while other statics are destroyed at exit.
  static AdSource* dummy = new AdSource();
  return *dummy;
}

std::string AdSource::name() const { return "Dummy"; }

void AdSource::Initialize() { Log::Debug("[DummySource] initialized"); }

bool AdSource::ShowBanner() {
  MessagerCenter<>::Broadcast(Messages::OnBannerAdClosed);
  return true;
}

bool AdSource::IsInterstitialReady() { return true; }

bool AdSource::ShowInterstitial() {
  MessagerCenter<>::Broadcast(Messages::OnInterstitialAdClosed);
  return true;
}

bool AdSource::IsRewardedVideoReady() { return true; }

bool AdSource::ShowRewardedVideo(RewardedVideoHandlers) {
  MessagerCenter<>::Broadcast(Messages::OnRewardedVideoAdClosed);
  return true;
}

void AdSource::AddRewardedVideo2Listener(Engine::SceneObject* listener) {
  rewardedVideo2Listeners.emplace_back(listener);
}

void AdSource::RemoveRewardedVideo2Listener(Engine::SceneObject* listener) {
  // Dead entries go too, so the list never holds destroyed objects for long.
  std::erase_if(rewardedVideo2Listeners, [](const Engine::Ref<Engine::SceneObject>& r) { return !r; });
  // Takes out one entry per call: an object added twice stays listed until it is removed twice.
  auto it = std::find(rewardedVideo2Listeners.begin(), rewardedVideo2Listeners.end(), listener);
  if (it != rewardedVideo2Listeners.end()) rewardedVideo2Listeners.erase(it);
}

}  // namespace Nimbra::Ads
