#pragma once
// IFGAdsLock: the reward side of the hair style list's colour views, which only need to hear
// that the reward was granted.

class IFGAdsLock {
 public:
  virtual ~IFGAdsLock() = default;
  /// The reward was granted: unlock for good and show it.
  virtual void AdsUnLock() = 0;
};
