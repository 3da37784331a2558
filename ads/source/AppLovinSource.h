#pragma once
// AppLovinSource: the ad source over the ad mediation SDK (the engine's AdMediation, a
// simulated network here). It starts the SDK, keeps one interstitial unit and two rewarded
// units loading, turns the SDK's events into the game's bus messages and analytics events, and
// retries a failed load after 60 s, for ever.
//
// The identifiers are copied from Consts when the source is first touched, so Consts must hold
// them by then (the splash initialises the facade after start-up filled them in).
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/source/AdSource.h"

namespace Engine {
class AdMediation;
struct AdInfo;
struct AdError;
struct AdReward;
}  // namespace Engine

namespace Nimbra::Ads {

class AppLovinSource : public AdSource {
 public:
  /// Seconds before a failed load is tried again.
  static constexpr float kRetryDelay = 60.0f;
  /// Encrypted preference counting the rewarded shows of the first unit (written only).
  static constexpr const char* kClothCountKey = "ClothCount";

  /// The source, created on first use over the game's SDK (or the one given to UseMediation).
  static AppLovinSource& instance();
  /// Tests: the SDK the next instance() drives (null: the game's).
  static void UseMediation(Engine::AdMediation* mediation);
  /// Tests: drops the instance (unsubscribing it) so the next instance() starts afresh.
  static void ResetInstance();

  explicit AppLovinSource(Engine::AdMediation& mediation);
  ~AppLovinSource() override;

  bool requestBannerOnInitialized = false;
  bool requestInterstitialOnInitialized = true;
  bool requestRewardedVideoOnInitialized = true;
  /// The SDK events of that kind are subscribed and loading was started.
  std::atomic<bool> requestingBanner{false};
  std::atomic<bool> requestingInterstitial{false};
  std::atomic<bool> requestingRewardedVideo{false};

  std::string BannerId;
  std::string InterstitialId;
  std::string RewardedVideoId;
  std::string RewardedVideo2Id;
  /// The rewarded unit the next show, reload and messages refer to.
  std::string CurRewardedVideoId;

  /// "AppLovin".
  std::string name() const override;
  /// Starts the SDK; its initialised event requests the ads.
  void Initialize() override;
  bool IsInterstitialReady() override;
  /// Shows the loaded interstitial; otherwise "OnInterstitialAdNotReady", a reload, false.
  bool ShowInterstitial() override;
  bool IsRewardedVideoReady() override;
  /// Shows the first rewarded unit when loaded (counting "ClothCount"), its start and grant
  /// going to handlers; otherwise "OnRewardedVideoNotReady", a reload, false.
  bool ShowRewardedVideo(RewardedVideoHandlers handlers) override;

  void RequestInterstitial();
  void RequestRewardedVideo();
  void LoadInterstitial();
  /// Loads CurRewardedVideoId.
  void LoadRewardedVideo();
  /// Loads unit (either rewarded unit), logging its load event.
  void LoadRewardedVideo(const std::string& unit);

  Engine::AdMediation& Mediation() { return mediation_; }

 private:
  void OnInitialized();
  void SubscribeInterstitialEvents();
  void SubscribeRewardedEvents();
  void Unsubscribe();
  /// Calls action after kRetryDelay seconds unless this source is gone by then.
  void Later(void (AppLovinSource::*action)());
  /// Loads the rewarded unit after kRetryDelay seconds unless this source is gone by then.
  void LaterLoadRewardedVideo(std::string unit);

  void OnInterstitialLoadedEvent(const std::string& unit, const Engine::AdInfo& info);
  void OnInterstitialLoadFailedEvent(const std::string& unit, const Engine::AdError& error);
  void OnInterstitialDisplayedEvent(const std::string& unit, const Engine::AdInfo& info);
  void OnInterstitialHiddenEvent(const std::string& unit, const Engine::AdInfo& info);
  void OnInterstitialDisplayFailedEvent(const std::string& unit, const Engine::AdError& error,
                                        const Engine::AdInfo& info);
  void OnRewardedAdLoadedEvent(const std::string& unit, const Engine::AdInfo& info);
  void OnRewardedAdLoadFailedEvent(const std::string& unit, const Engine::AdError& error);
  void OnRewardedAdDisplayedEvent(const std::string& unit, const Engine::AdInfo& info);
  void OnRewardedAdHiddenEvent(const std::string& unit, const Engine::AdInfo& info);
  void OnRewardedAdDisplayFailedEvent(const std::string& unit, const Engine::AdError& error,
                                      const Engine::AdInfo& info);
  void OnRewardedAdReceivedRewardEvent(const std::string& unit, const Engine::AdReward& reward,
                                       const Engine::AdInfo& info);

  Engine::AdMediation& mediation_;
  /// Who hears of the rewarded video on screen (each cleared once called, both when the video
  /// ends).
  RewardedVideoHandlers pending_;
  bool interstitialSubscribed_ = false;
  bool rewardedSubscribed_ = false;
  bool initSubscribed_ = false;
  /// Each removes one listener of ours from the SDK's events (run when the source goes).
  std::vector<std::function<void()>> unsubscribers_;
  /// Read by delayed retries: false once the source is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Nimbra::Ads
