#pragma once
// DUAdsController: a screen's rewarded-video hand-off (the creator's and the main screen's
// panels derive from it). Whatever wants a video makes itself the pending caller and asks:
//
//   controller->caller = this;          // or caller2 for the hair style list
//   controller->WatchVideoAds();
//
// When the first rewarded unit grants its reward the pending callers get AdsUnLock(), the
// interstitial count starts again (no interstitial right after a video) and both are cleared.
// A caller destroyed before its reward arrives gets nothing: the reward is dropped with a
// warning. When no video is ready the screen's notice says so, and the caller stays pending.
#include <string>

#include "ads/listeners/RewardListener.h"
#include "ads/locks/IDUAdsLock.h"
#include "ads/locks/IFGAdsLock.h"
#include "engine/scene/Ref.h"

class DUAdsController : public RewardListener {
 public:
  /// Text key of the notice shown when no video is ready.
  static constexpr const char* kNotReadyKey = "AdsLoading";

  /// The object waiting for the reward.
  Engine::Ref<IDUAdsLock> caller;
  /// The same for the hair style list.
  Engine::Ref<IFGAdsLock> caller2;

  /// Asks the ad facade for a rewarded video.
  virtual void WatchVideoAds();
  /// Makes lock the pending caller and asks for a video: the screen's question first, when it
  /// has one (the video starts on yes; no leaves nothing pending).
  void WatchVideoAdsFor(IDUAdsLock* lock);
  void WatchVideoAdsFor(IFGAdsLock* lock);

  void OnUserEarnedReward(const std::string& unit) override;
  void OnRewardedVideoNotReady() override;
  void OnRewardedAdDisplayedEvent(const std::string& unit) override;
  void OnRewardedVideoAdClosed() override {}

 protected:
  /// Shows the screen's "no video yet" notice.
  virtual void ShowNotReadyNotice();

 private:
  bool notReadyHeard_ = false;
};
