#pragma once
// IDUAdsLock: anything a rewarded video can unlock (an item view, a gift, a suit). The screen's
// reward controller holds the one waiting for a video and calls AdsUnLock when the reward is
// granted.
#include <string>

class IDUAdsLock {
 public:
  virtual ~IDUAdsLock() = default;
  /// The item's catalogue key.
  virtual std::string Key() const = 0;
  /// Currently locked.
  virtual bool AdsLock() const = 0;
  /// The reward was granted: unlock for good and show it.
  virtual void AdsUnLock() = 0;
  /// The video asked for this lock started to play.
  virtual void OnRewardedAdDisplayedEvent() = 0;
};
