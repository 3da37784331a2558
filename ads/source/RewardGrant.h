#pragma once
// RewardGrant: what a rewarded video hands back to the one who asked for it (Ads::
// ShowRewardedVideo): the unit that showed and the reward its network granted. The handler is
// called once, on the main thread, before the video's closed message, and only for the video it
// was handed with: a video closed early, one that failed to show and every other video never
// call it.
#include <functional>
#include <string>

namespace Nimbra::Ads {

struct RewardGrant {
  std::string unit;   ///< the rewarded unit that showed
  std::string label;  ///< the network's name of the reward
  int amount = 0;
};

using RewardHandler = std::function<void(const RewardGrant&)>;

}  // namespace Nimbra::Ads
