/*
 * Fills one style record with the game's pictures, colours and text callbacks and hands it to the
 * ad overlay view. Pictures are resolved while Install runs; the texts go through Text at each
 * call, which looks in the default localisation table.
 */
#include "ads/screen/AdOverlayLook.h"

#include <string>

#include "core/localization/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdOverlayView.h"
#include "widgets/kit/GameUi.h"

namespace Nimbra::Ads::AdOverlayLook {
namespace {

namespace Kit = UI::Kit;

// Falls back to the English wording when there is no table or the table lacks the key, so the
// overlay does not show a raw key.
std::string Text(const char* key, const char* fallback) {
  std::string text;
  auto table = Corvane::Localization::Default();
  if (table && table->GetLocalizedString(key, text)) return text;
  return fallback;
}

}  // namespace

void Install() {
  Engine::AdOverlayStyle style;
  // 0x3a is 58, so red is 58 / 255, about 0.23; alpha 0.97 lets a trace of the game through.
  style.backdrop = {0x3a / 255.f, 0x22 / 255.f, 0x3f / 255.f, 0.97f};  // deep plum, the outline's darker sister
  style.card = Engine::Resources::LoadSprite("art/ui/panel");
  style.rewardedIcon = Engine::Resources::LoadSprite("art/ui/video");
  style.interstitialIcon = Engine::Resources::LoadSprite("art/ui/star_on");
  style.countdownBadge = Engine::Resources::LoadSprite("art/ui/btn_round");
  style.closeButton = Engine::Resources::LoadSprite("art/ui/btn_close");
  style.answerButton = Engine::Resources::LoadSprite("art/ui/tab_on");
  style.abandonQuestion = [] { return Text("AdsGiveUpQuestion", "Close the video? You will not get the reward."); };
  style.keepWatchingText = [] { return Text("AdsKeepWatching", "Keep watching"); };
  style.abandonText = [] { return Text("AdsGiveUp", "Close video"); };
  style.progressTrack = Engine::Resources::LoadSprite("art/ui/progress_bar");
  style.progressFill = Engine::Resources::LoadSprite("art/ui/progress_fill");
  style.titleColor = Kit::kInk;
  style.statusColor = Kit::kInk;
  style.badgeTextColor = Kit::kInk;
  style.fillColor = Kit::kRose;
  style.titleText = [](const Engine::AdShow& show) {
    return show.format == Engine::AdFormat::Rewarded ? Text("AdRewardedTitle", "Rewarded video")
                                                     : Text("AdInterstitialTitle", "Advertisement");
  };
  // Closable() separates the two stages of a show: for a rewarded one it switches the line from
  // the promise to the granted message, for an interstitial from waiting to being free to close.
  style.statusText = [](const Engine::AdShow& show) {
    if (show.format == Engine::AdFormat::Rewarded)
      return show.Closable() ? Text("AdRewardGranted", "Reward granted! You can close the video.")
                             : Text("AdRewardComing", "Watch to the end for your reward");
    return show.Closable() ? Text("AdCanClose", "You can close the ad now")
                           : Text("AdBackSoon", "Back to the game in a moment");
  };
  Engine::AdOverlayView::SetStyle(std::move(style));
}

}  // namespace Nimbra::Ads::AdOverlayLook
