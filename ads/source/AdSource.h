#pragma once
// AdSource: the base of the concrete ad sources and, used as it is, the stand-by source
// "Dummy": every ad is ready and every show "closes" at once (a rewarded show grants nothing).
// It keeps one list of listener objects per ad kind; the lists only record their members, all
// outcomes travel as bus messages.
#include <string>
#include <vector>

#include "ads/source/IAdSource.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Nimbra::Ads {

class AdSource : public IAdSource {
 public:
  using ListenerList = std::vector<Engine::Ref<Engine::SceneObject>>;

  /// The stand-by source, created on first use.
  static AdSource& instance();

  ListenerList splashListeners;
  ListenerList bannerListeners;
  ListenerList interstitialListeners;
  ListenerList rewardedVideoListeners;
  ListenerList rewardedVideo2Listeners;
  ListenerList nativeListeners;

  /// "Dummy".
  std::string name() const override;
  /// Logs "[DummySource] initialized".
  void Initialize() override;
  /// Broadcasts "OnBannerAdClosed"; true.
  virtual bool ShowBanner();
  virtual bool IsInterstitialReady();
  /// Broadcasts "OnInterstitialAdClosed"; true.
  bool ShowInterstitial() override;
  virtual bool IsRewardedVideoReady();
  /// Broadcasts "OnRewardedVideoAdClosed" (nothing displays, no reward: the handlers are never
  /// called); true.
  bool ShowRewardedVideo(RewardedVideoHandlers handlers) override;
  void AddRewardedVideo2Listener(Engine::SceneObject* listener) override;
  void RemoveRewardedVideo2Listener(Engine::SceneObject* listener) override;
};

}  // namespace Nimbra::Ads
