/*
 * Routes four rewarded-video messages to virtual handlers. Awake registers them and OnDestroy
 * removes them; registration names the base methods, but virtual dispatch reaches a subclass's
 * overrides.
 */
#include "ads/listeners/RewardListener.h"

#include "core/bus/MessagerCenter.h"

using Nimbra::DelegateDef;
using Nimbra::MessagerCenter;
namespace Messages = Nimbra::Messages;

void RewardListener::Awake() {
  MessagerCenter<>::Register(Messages::OnRewardedVideoAdClosed,
                             DelegateDef<>(this, &RewardListener::OnRewardedVideoAdClosed));
  // Displayed and earned travel on the text bus because they carry the ad unit; closed and
  // not-ready have no argument and use the plain bus.
  MessagerCenter<std::string>::Register(Messages::OnRewardedAdDisplayedEvent,
                                        DelegateDef<std::string>(this, &RewardListener::OnRewardedAdDisplayedEvent));
  MessagerCenter<std::string>::Register(Messages::OnUserEarnedReward,
                                        DelegateDef<std::string>(this, &RewardListener::OnUserEarnedReward));
  MessagerCenter<>::Register(Messages::OnRewardedVideoNotReady,
                             DelegateDef<>(this, &RewardListener::OnRewardedVideoNotReady));
}

// Each removal repeats the bus type, message and method of its registration in Awake; a message
// added there needs its counterpart here.
void RewardListener::OnDestroy() {
  MessagerCenter<>::UnRegister(Messages::OnRewardedVideoAdClosed,
                               DelegateDef<>(this, &RewardListener::OnRewardedVideoAdClosed));
  MessagerCenter<std::string>::UnRegister(Messages::OnRewardedAdDisplayedEvent,
                                          DelegateDef<std::string>(this, &RewardListener::OnRewardedAdDisplayedEvent));
  MessagerCenter<std::string>::UnRegister(Messages::OnUserEarnedReward,
                                          DelegateDef<std::string>(this, &RewardListener::OnUserEarnedReward));
  MessagerCenter<>::UnRegister(Messages::OnRewardedVideoNotReady,
                               DelegateDef<>(this, &RewardListener::OnRewardedVideoNotReady));
}
