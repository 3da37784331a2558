#pragma once
// RewardListener: a component that hears the rewarded-video messages of the ad sources. It
// subscribes when created and unsubscribes when destroyed; the handlers do nothing here.
#include <string>

#include "engine/scene/Component.h"

class RewardListener : public Engine::Behaviour {
 public:
  /// A rewarded video was closed, whether or not it granted its reward.
  virtual void OnRewardedVideoAdClosed() {}
  /// A rewarded video of unit started to display.
  virtual void OnRewardedAdDisplayedEvent(const std::string& unit) { (void)unit; }
  /// unit granted its reward (always before the close of the same video).
  virtual void OnUserEarnedReward(const std::string& unit) { (void)unit; }
  /// A rewarded video was asked for while none was loaded.
  virtual void OnRewardedVideoNotReady() {}

 protected:
  /// Subclasses that override these call them.
  void Awake() override;
  void OnDestroy() override;
};
