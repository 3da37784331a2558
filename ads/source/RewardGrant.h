#pragma once
// What a rewarded video hands back to the one who asked for it (Ads::ShowRewardedVideo): its
// start on screen, then the unit that showed and the reward its network granted. Each handler
// is called at most once, on the main thread, before the video's closed message, and only for
// the video it was handed with: a video closed early never grants, one that failed to show
// calls neither, and no other video calls them.
#include <functional>
#include <string>

namespace Nimbra::Ads {

struct RewardGrant {
  std::string unit;   ///< the rewarded unit that showed
  std::string label;  ///< the network's name of the reward
  int amount = 0;
};

using RewardHandler = std::function<void(const RewardGrant&)>;

/// The asker's side of one rewarded video; either handler may be empty.
struct RewardedVideoHandlers {
  std::function<void()> displayed;  ///< the video started to display
  RewardHandler granted;            ///< the video granted its reward
};

}  // namespace Nimbra::Ads
