#pragma once
// Ads: the game's one door to advertising. It keeps, per ad kind, an ordered list of source
// names read from remote configuration ("interstitialSources" = "AppLovin|Other"), and asks the
// registered sources in that order until one starts showing. With the remote flag
// "interstitialSourcesPolling" (or "rewardedVideoSourcesPolling") the source that showed moves
// to the end of its list, so successive shows rotate through the sources.
//
// Outcomes arrive as bus messages from the sources ("OnInterstitialAdClosed", "OnUserEarnedReward",
// ...); the answers here only say whether some source started showing, and the start and grant
// of a rewarded video also come back, typed and once each, to the handlers it was asked with. Until
// Initialize has run every call answers false or does nothing. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ads/source/IAdSource.h"

namespace Nimbra::Ads {

class Ads {
 public:
  using SourceList = std::vector<std::string>;

  static inline bool initialized = false;
  /// Registered sources by name (not owned: sources live for the process).
  static inline std::map<std::string, IAdSource*> supportedSources;
  /// Used for any list whose remote value is empty: the AppLovin source alone.
  static inline const SourceList defaultSources{"AppLovin"};
  static inline SourceList splashSources;
  static inline SourceList bannerSources;
  static inline SourceList interstitialSources;
  static inline SourceList rewardedVideoSources;
  static inline SourceList rewardedVideo2Sources;
  static inline SourceList nativeSources;
  /// Every name of the six lists, once each, in first-seen order.
  static inline SourceList totalSources;

  /// Reads the lists, registers the AppLovin source and initialises every listed source.
  static void Initialize();
  /// Registers source under its name unless that name is taken.
  static void AddSource(IAdSource* source);
  /// Asks the interstitial sources in order; true when one started showing.
  static bool ShowInterstitial();
  /// Asks the rewarded video sources in order; true when one started showing. handlers hear
  /// of that video's start and grant (RewardGrant.h).
  static bool ShowRewardedVideo(RewardedVideoHandlers handlers = {});
  /// Forwards to every registered source of the second rewarded unit (once initialised).
  static void AddRewardedVideo2Listener(Engine::SceneObject* listener);
  static void RemoveRewardedVideo2Listener(Engine::SceneObject* listener);

  /// The list of a remote value: split at "|", defaultSources when empty or when it begins
  /// with the separator.
  static SourceList ParseSources(const std::string& value);
  /// Back to the state before Initialize (tests).
  static void Reset();

 private:
  static bool Show(SourceList& list, const char* pollingKey, const std::function<bool(IAdSource&)>& show);
};

}  // namespace Nimbra::Ads
