#pragma once
// IAdSource: one ad network as the ad facade (Ads) sees it. A source reports everything the
// game learns about an ad (shown, closed, rewarded, not ready, failed) as bus messages; the
// answers of the show calls only say whether it started showing, and the start and grant of a
// rewarded video also go, typed, to the handlers it was shown with.
#include <string>

#include "ads/source/RewardGrant.h"

namespace Engine {
class SceneObject;
}

namespace Nimbra::Ads {

class IAdSource {
 public:
  virtual ~IAdSource() = default;
  /// The key the source is registered under in the facade's source lists.
  virtual std::string name() const = 0;
  virtual void Initialize() = 0;
  /// True when the source started showing an interstitial.
  virtual bool ShowInterstitial() = 0;
  /// True when the source started showing a rewarded video; handlers hear of that video's
  /// start and grant (RewardGrant.h).
  virtual bool ShowRewardedVideo(RewardedVideoHandlers handlers) = 0;
  /// Records listener (a scene object) among the listeners of the second rewarded unit.
  virtual void AddRewardedVideo2Listener(Engine::SceneObject* listener) = 0;
  virtual void RemoveRewardedVideo2Listener(Engine::SceneObject* listener) = 0;
};

}  // namespace Nimbra::Ads
