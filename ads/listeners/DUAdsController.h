#pragma once
// DUAdsController: a screen's rewarded-video hand-off (the creator's and the main screen's
// panels derive from it). The screen's builder hands it to whatever may want a video; that one
// asks on its own behalf:
//
//   rewards->WatchVideoAdsFor(this);    // the screen's question first, then the video
//
// The controller asks the ad facade for the video, and that video's start and grant come back
// to it, typed and once (Ads::ShowRewardedVideo): the waiting caller hears of the start
// (OnRewardedAdDisplayedEvent), and on the grant the waiting callers get AdsUnLock(), the
// interstitial count starts again (no interstitial right after a video) and both are cleared.
// A caller destroyed before its reward arrives gets nothing: the reward is dropped with a
// warning. When no video is ready the screen's notice says so, and the caller stays waiting.
#include <string>

#include "ads/listeners/RewardListener.h"
#include "ads/locks/IDUAdsLock.h"
#include "ads/locks/IFGAdsLock.h"
#include "ads/source/RewardGrant.h"
#include "engine/scene/Ref.h"

namespace Nimbra::Ads {
class AdsPanels;
}

class DUAdsController : public RewardListener {
 public:
  /// Text key of the notice shown when no video is ready.
  static constexpr const char* kNotReadyKey = "AdsLoading";

  /// Whether a request asks the screen's question before the video.
  enum class Question { AskFirst, None };

  /// The object waiting for the reward (made so by WatchVideoAdsFor).
  Engine::Ref<IDUAdsLock> caller;
  /// The same for the hair style list.
  Engine::Ref<IFGAdsLock> caller2;
  /// This screen's ad panels (its question and its "no video yet" notice), handed down by the
  /// screen's builder; without them the video starts unasked and a missing video is only logged.
  Engine::Ref<Nimbra::Ads::AdsPanels> panels;

  /// Asks the ad facade for a rewarded video; its grant goes to whoever waits when it comes.
  virtual void WatchVideoAds();
  /// Makes lock the waiting caller and asks for a video: with AskFirst the screen's question
  /// first, when it has one (the video starts on yes; no leaves nothing waiting).
  void WatchVideoAdsFor(IDUAdsLock* lock, Question question = Question::AskFirst);
  void WatchVideoAdsFor(IFGAdsLock* lock, Question question = Question::AskFirst);
  /// Nobody waits any more (a video closed without its reward).
  void ClearCallers();

  void OnRewardedVideoNotReady() override;
  void OnRewardedVideoAdClosed() override {}

 protected:
  /// Shows the screen's "no video yet" notice.
  virtual void ShowNotReadyNotice();
  /// The video this controller asked for started: the waiting caller hears of it.
  void OnVideoDisplayed();
  /// The grant of the video this controller asked for.
  void OnRewardGranted(const Nimbra::Ads::RewardGrant& grant);

 private:
  bool notReadyHeard_ = false;
};
