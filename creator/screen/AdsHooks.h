#pragma once
// The creator's few calls into the advert layer, in one place: offering an interstitial at a
// player's action, restarting the interstitial count after a tap that asks for a video, and
// asking the creator's reward controller (handed down to the asker by the screen's builder)
// for a rewarded video on behalf of a waiting item.
#include <functional>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

class DUAdsController;
class IDUAdsLock;
class IFGAdsLock;

namespace Creator {

/// Offers an interstitial (starts the 50 s count on the first call).
void OfferInterstitial();
/// Restarts the interstitial count so that none follows the rewarded video.
void ResetInterstitial();
/// Makes caller the waiting caller of rewards (the creator's reward controller) and starts a
/// rewarded video; without a controller, a logged warning and no video.
void WatchRewardedFor(DUAdsController* rewards, IDUAdsLock* caller);
/// The same for the hair style list (caller2).
void WatchRewardedFor(DUAdsController* rewards, IFGAdsLock* caller);
/// Shows the unlock notice of rewards' screen with picture and tint; its use button runs use.
/// Without a notice (no controller, or one without panels) use runs at once.
void ShowUnlocked(DUAdsController* rewards, const Engine::SpritePtr& picture, Engine::Color tint,
                  Engine::SceneObject* caller, std::function<void()> use);

}  // namespace Creator
