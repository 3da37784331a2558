/*
 * Drives two rewarded units and one interstitial unit through the mediation SDK, turning its
 * events into bus messages, analytics and reloads. Initialize starts the SDK, and OnInitialized
 * then subscribes to the ad events and makes the first loads; after that, closing or failing ads
 * trigger the next load themselves. CurRewardedVideoId tells most rewarded events which unit they
 * concern, and pending_ holds the callbacks of the video being shown. Delayed retries check alive_
 * before they touch the object.
 */
#include "ads/source/AppLovinSource.h"

#include <exception>
#include <utility>

#include "core/app/Consts.h"
#include "core/app/Log.h"
#include "core/app/Session.h"
#include "core/bus/MessagerCenter.h"
#include "core/prefs/Prefs.h"
#include "core/remote/Analytics.h"
#include "core/remote/AnalyticsEvents.h"
#include "core/util/Util.h"
#include "engine/sdk/AdMediation.h"

namespace Nimbra::Ads {
namespace {

namespace Events = Utils::AnalyticsEvents;
using Utils::Analytics;

// Returns a reference to the pointer so that UseMediation can assign through it.
Engine::AdMediation*& ChosenMediation() {
  static Engine::AdMediation* chosen = nullptr;
  return chosen;
}

std::unique_ptr<AppLovinSource>& Instance() {
  static std::unique_ptr<AppLovinSource> source;
  return source;
}

/// Adds listener to event and records how to take it off again.
template <class E, class F>
void Subscribe(std::vector<std::function<void()>>& unsubscribers, E& event, F listener) {
  const auto id = event.AddListener(std::move(listener));
  // The event is captured by reference, so it must outlive this list of removers; the id is
  // copied.
  unsubscribers.push_back([&event, id] { event.RemoveListener(id); });
}

}  // namespace

AppLovinSource& AppLovinSource::instance() {
  std::unique_ptr<AppLovinSource>& source = Instance();
  if (!source) {
    Engine::AdMediation* m = ChosenMediation();
    source = std::make_unique<AppLovinSource>(m ? *m : Engine::AdMediation::Instance());
  }
  return *source;
}

// Takes effect when instance() next creates a source, so call it before the first instance() or
// follow it with ResetInstance. A source that already exists keeps the mediation it was built
// with.
void AppLovinSource::UseMediation(Engine::AdMediation* mediation) { ChosenMediation() = mediation; }

// Destroys the source. Pointers taken earlier, such as the one Ads keeps in supportedSources, must
// not be used after this.
void AppLovinSource::ResetInstance() { Instance().reset(); }

AppLovinSource::AppLovinSource(Engine::AdMediation& mediation)
    : BannerId(Consts::bannerID),
      InterstitialId(Consts::interstitialID),
      RewardedVideoId(Consts::rewardVideoID),
      RewardedVideo2Id(Consts::rewardVideo2ID),
      mediation_(mediation) {}

AppLovinSource::~AppLovinSource() {
  *alive_ = false;
  // The listeners capture this, so they have to leave the mediation's events before the object
  // goes.
  Unsubscribe();
}

std::string AppLovinSource::name() const { return "AppLovin"; }

void AppLovinSource::Initialize() {
  Log::Debug("[AppLovin] initializing...");
  try {
    // Subscribes before the SDK starts, so an event raised during InitializeSdk is heard. The flag
    // keeps a repeated Initialize from adding a second listener.
    if (!initSubscribed_) {
      initSubscribed_ = true;
      Subscribe(unsubscribers_, mediation_.SdkInitialized(), [this] { OnInitialized(); });
    }
    // Read before InitializeSdk, as afterwards it could not tell an SDK that was already running
    // from one started here.
    const bool wasRunning = mediation_.IsInitialized();
    mediation_.SetSdkKey(Consts::appLovinSdkKey);
    mediation_.SetUserId("USER_ID");
    mediation_.InitializeSdk();
    // An SDK that was already running raises no second initialised event.
    if (wasRunning) OnInitialized();
  } catch (const std::exception& e) {
    // The exception stops here, so Ads::Initialize goes on to its remaining sources.
    Log::ErrorFormat("Failed to initialize AppLovin: {0}", e.what());
  }
}

void AppLovinSource::OnInitialized() {
  Log::Debug("[AppLovin] initialized");
  if (requestBannerOnInitialized) {
    // No banner is ever asked for; the flag stays off.
  }
  if (requestInterstitialOnInitialized) RequestInterstitial();
  if (requestRewardedVideoOnInitialized) {
    // Set first because RequestRewardedVideo checks this id. That call starts no load itself; the
    // two calls after it do, one for each unit.
    CurRewardedVideoId = RewardedVideoId;
    RequestRewardedVideo();
    LoadRewardedVideo(RewardedVideoId);
    LoadRewardedVideo(RewardedVideo2Id);
  }
}

// Makes the first load only; the reloads after a close or a failure call LoadInterstitial directly
// and pass none of these checks.
void AppLovinSource::RequestInterstitial() {
  if (IsInterstitialReady()) return;
  if (InterstitialId.empty()) {
    Log::Warning("[AppLovin] interstitial unit id is null");
    return;
  }
  if (requestingInterstitial) {
    Log::Debug("[AppLovin] loading interstitial, please wait.");
    return;
  }
  // Raised before the load, so a failure reported from inside LoadInterstitial can lower it again
  // and have the last word.
  requestingInterstitial = true;
  SubscribeInterstitialEvents();
  Log::Debug("[AppLovin] loading interstitial...");
  LoadInterstitial();
}

void AppLovinSource::RequestRewardedVideo() {
  if (IsRewardedVideoReady()) return;
  if (CurRewardedVideoId.empty()) {
    Log::Warning("[AppLovin] rewarded video unit id is null");
    return;
  }
  if (requestingRewardedVideo) {
    Log::Debug("[AppLovin] loading rewarded video, please wait.");
    return;
  }
  // A successful load does not lower this flag; a failed load of either unit or a display does.
  requestingRewardedVideo = true;
  SubscribeRewardedEvents();
  Log::Debug("[AppLovin] loading rewarded video...");
}

void AppLovinSource::SubscribeInterstitialEvents() {
  // A second set of listeners would double every broadcast and reload.
  if (interstitialSubscribed_) return;
  interstitialSubscribed_ = true;
  Engine::AdUnitEvents& e = mediation_.Interstitial();
  Subscribe(unsubscribers_, e.Loaded,
            [this](const std::string& u, const Engine::AdInfo& i) { OnInterstitialLoadedEvent(u, i); });
  Subscribe(unsubscribers_, e.LoadFailed,
            [this](const std::string& u, const Engine::AdError& err) { OnInterstitialLoadFailedEvent(u, err); });
  Subscribe(unsubscribers_, e.Displayed,
            [this](const std::string& u, const Engine::AdInfo& i) { OnInterstitialDisplayedEvent(u, i); });
  Subscribe(unsubscribers_, e.Clicked, [](const std::string&, const Engine::AdInfo&) {});
  Subscribe(unsubscribers_, e.Hidden,
            [this](const std::string& u, const Engine::AdInfo& i) { OnInterstitialHiddenEvent(u, i); });
  Subscribe(unsubscribers_, e.DisplayFailed,
            [this](const std::string& u, const Engine::AdError& err, const Engine::AdInfo& i) {
              OnInterstitialDisplayFailedEvent(u, err, i);
            });
}

// One set of listeners serves both rewarded units, so the handlers tell them apart by the unit
// argument or by CurRewardedVideoId.
void AppLovinSource::SubscribeRewardedEvents() {
  if (rewardedSubscribed_) return;
  rewardedSubscribed_ = true;
  Engine::AdUnitEvents& e = mediation_.Rewarded();
  Subscribe(unsubscribers_, e.Loaded,
            [this](const std::string& u, const Engine::AdInfo& i) { OnRewardedAdLoadedEvent(u, i); });
  Subscribe(unsubscribers_, e.LoadFailed,
            [this](const std::string& u, const Engine::AdError& err) { OnRewardedAdLoadFailedEvent(u, err); });
  Subscribe(unsubscribers_, e.Displayed,
            [this](const std::string& u, const Engine::AdInfo& i) { OnRewardedAdDisplayedEvent(u, i); });
  Subscribe(unsubscribers_, e.Clicked, [](const std::string&, const Engine::AdInfo&) {});
  Subscribe(unsubscribers_, e.RevenuePaid, [](const std::string&, const Engine::AdInfo&) {});
  Subscribe(unsubscribers_, e.Hidden,
            [this](const std::string& u, const Engine::AdInfo& i) { OnRewardedAdHiddenEvent(u, i); });
  Subscribe(unsubscribers_, e.DisplayFailed,
            [this](const std::string& u, const Engine::AdError& err, const Engine::AdInfo& i) {
              OnRewardedAdDisplayFailedEvent(u, err, i);
            });
  Subscribe(unsubscribers_, e.ReceivedReward,
            [this](const std::string& u, const Engine::AdReward& r, const Engine::AdInfo& i) {
              OnRewardedAdReceivedRewardEvent(u, r, i);
            });
}

// Leaves the subscribed flags set, so nothing would subscribe again afterwards: it suits only the
// end of the object's life.
void AppLovinSource::Unsubscribe() {
  for (auto& off : unsubscribers_) off();
  unsubscribers_.clear();
}

// The delayed call can outlive this object, so the captured this is used only when the weak
// pointer still locks and the flag reads true.
void AppLovinSource::Later(void (AppLovinSource::*action)()) {
  std::weak_ptr<bool> alive = alive_;
  Utils::Util::Do(
      [this, alive, action] {
        auto a = alive.lock();
        if (a && *a) (this->*action)();
      },
      kRetryDelay);
}

// Takes and captures the unit by value, because the string an event passed in may be gone when the
// delay ends.
void AppLovinSource::LaterLoadRewardedVideo(std::string unit) {
  std::weak_ptr<bool> alive = alive_;
  Utils::Util::Do(
      [this, alive, unit] {
        auto a = alive.lock();
        if (a && *a) LoadRewardedVideo(unit);
      },
      kRetryDelay);
}

void AppLovinSource::LoadInterstitial() {
  Analytics::LogEvent(Events::Interstitial_Load);
  mediation_.LoadInterstitial(InterstitialId);
}

void AppLovinSource::LoadRewardedVideo() { LoadRewardedVideo(CurRewardedVideoId); }

// Each of the two known units has its own analytics event; another id is loaded without one.
void AppLovinSource::LoadRewardedVideo(const std::string& unit) {
  if (unit == Consts::rewardVideoID)
    Analytics::LogEvent(Events::Rewarded_Load);
  else if (unit == Consts::rewardVideo2ID)
    Analytics::LogEvent(Events::Rewarded2_Load);
  mediation_.LoadRewardedAd(unit);
}

bool AppLovinSource::IsInterstitialReady() { return mediation_.IsInterstitialReady(InterstitialId); }

bool AppLovinSource::IsRewardedVideoReady() { return mediation_.IsRewardedAdReady(CurRewardedVideoId); }

// True means the show was handed to the SDK, which may still report a display failure later. When
// no ad is ready, a load is started for next time and false lets Ads::Show ask the next source.
bool AppLovinSource::ShowInterstitial() {
  Analytics::LogEvent(Events::Ad_Interstitial_Request);
  if (IsInterstitialReady()) {
    Log::Debug("[AppLovin] show interstitial");
    mediation_.ShowInterstitial(InterstitialId);
    return true;
  }
  MessagerCenter<>::Broadcast(Messages::OnInterstitialAdNotReady);
  Log::Debug("[AppLovin] interstitial is not ready");
  LoadInterstitial();
  return false;
}

bool AppLovinSource::ShowRewardedVideo(RewardedVideoHandlers handlers) {
  // Points the shared id at the first unit, which the readiness check and the later display and
  // reward events all read.
  CurRewardedVideoId = RewardedVideoId;
  Analytics::LogEvent(Events::Ad_Reward_Request);
  if (IsRewardedVideoReady()) {
    // Counts shows asked for, not videos finished: a stored 3 becomes 4 here even if the display
    // then fails.
    if (CurRewardedVideoId == RewardedVideoId)
      Utils::Prefs::SetInt(kClothCountKey, Utils::Prefs::GetInt(kClothCountKey, 0) + 1);
    Log::Debug("[AppLovin] show rewarded video " + CurRewardedVideoId);
    // Before the show: a network may display and grant at once.
    pending_ = std::move(handlers);
    mediation_.ShowRewardedAd(CurRewardedVideoId);
    return true;
  }
  MessagerCenter<>::Broadcast(Messages::OnRewardedVideoNotReady);
  Log::Debug("[AppLovin] rewarded video is not ready " + CurRewardedVideoId);
  // On this path pending_ is left as it was, and the handlers passed in go with the parameter.
  LoadRewardedVideo();
  return false;
}

// ---- interstitial events ----

void AppLovinSource::OnInterstitialLoadedEvent(const std::string&, const Engine::AdInfo&) {
  Analytics::LogEvent(Events::Interstitial_LoadSuccess);
  Log::Debug("[AppLovin] interstitial loaded.");
}

void AppLovinSource::OnInterstitialLoadFailedEvent(const std::string&, const Engine::AdError& error) {
  Log::Debug("[AppLovin] interstitial failed to load: " + error.message);
  MessagerCenter<>::Broadcast(Messages::OnInterstitialAdFailed);
  // Lets RequestInterstitial start again; the retry below does not look at this flag.
  requestingInterstitial = false;
  // The delay keeps a unit that fails again and again from reloading without a pause.
  Later(&AppLovinSource::LoadInterstitial);
}

void AppLovinSource::OnInterstitialDisplayedEvent(const std::string&, const Engine::AdInfo&) {
  Log::Debug("[AppLovin] interstitial opening.");
  requestingInterstitial = false;
  Analytics::LogEvent(Events::Ad_Interstitial_Success);
}

void AppLovinSource::OnInterstitialHiddenEvent(const std::string&, const Engine::AdInfo&) {
  Log::Debug("[AppLovin] interstitial closed.");
  MessagerCenter<>::Broadcast(Messages::OnInterstitialAdClosed);
  // A shown ad is used up, so the next one is loaded as soon as this one closes.
  LoadInterstitial();
}

void AppLovinSource::OnInterstitialDisplayFailedEvent(const std::string&, const Engine::AdError&,
                                                      const Engine::AdInfo&) {
  // Reloads at once, without the delay that a failed load gets.
  LoadInterstitial();
}

// ---- rewarded events ----

void AppLovinSource::OnRewardedAdLoadedEvent(const std::string& unit, const Engine::AdInfo& info) {
  // Goes by the event's own unit, since both units are loaded side by side and CurRewardedVideoId
  // names only one. Only the second unit raises fillAds2.
  if (unit == Consts::rewardVideoID) {
    Analytics::LogEvent(Events::Rewarded_LoadSuccess);
  } else if (unit == Consts::rewardVideo2ID) {
    Analytics::LogEvent(Events::Rewarded2_LoadSuccess);
    Session::Current().fillAds2 = true;
  }
  Log::Debug("[AppLovin] rewarded video loaded. " + CurRewardedVideoId + " " + info.adUnitId + " " + info.networkName);
}

void AppLovinSource::OnRewardedAdLoadFailedEvent(const std::string& unit, const Engine::AdError& error) {
  Log::Debug("[AppLovin] rewarded video failed to load: " + CurRewardedVideoId + " " + error.message);
  requestingRewardedVideo = false;
  // The unit that failed is the one tried again: retrying the current (first) unit instead
  // would leave the parachute's unit unloaded for the rest of the run.
  LaterLoadRewardedVideo(unit.empty() ? CurRewardedVideoId : unit);
}

void AppLovinSource::OnRewardedAdDisplayedEvent(const std::string&, const Engine::AdInfo&) {
  Log::Debug("[AppLovin] rewarded video opening. " + CurRewardedVideoId);
  requestingRewardedVideo = false;
  // Bus listeners hear of the display before the handler of the one who asked.
  MessagerCenter<std::string>::Broadcast(Messages::OnRewardedAdDisplayedEvent, CurRewardedVideoId);
  // The exchange empties the slot before the call, so displayed runs at most once per show, and a
  // new handler stored during the call is not wiped.
  if (CurRewardedVideoId == RewardedVideoId && pending_.displayed) std::exchange(pending_.displayed, nullptr)();
  if (CurRewardedVideoId == RewardedVideoId)
    Analytics::LogEvent(Events::Ad_Reward_Success);
  else if (CurRewardedVideoId == RewardedVideo2Id)
    Analytics::LogEvent(Events::Ad_Parachute_Success);
}

void AppLovinSource::OnRewardedAdHiddenEvent(const std::string&, const Engine::AdInfo&) {
  Log::Debug("[AppLovin] rewarded video closed. " + CurRewardedVideoId);
  pending_ = {};  // the video is over: a grant it did not give is never given
  // Sent after pending_ is cleared, so a listener that starts another video in answer keeps its
  // new handlers.
  MessagerCenter<>::Broadcast(Messages::OnRewardedVideoAdClosed);
  LoadRewardedVideo();
}

void AppLovinSource::OnRewardedAdDisplayFailedEvent(const std::string&, const Engine::AdError&, const Engine::AdInfo&) {
  // Dropped so that a later video cannot run callbacks meant for this one.
  pending_ = {};
  // Calls the mediation directly, so unlike LoadRewardedVideo it logs no load event.
  mediation_.LoadRewardedAd(CurRewardedVideoId);
}

void AppLovinSource::OnRewardedAdReceivedRewardEvent(const std::string& unit, const Engine::AdReward& reward,
                                                     const Engine::AdInfo&) {
  Log::Debug("[AppLovin] rewarded video rewarded: type=" + reward.label + " " + unit + " " + CurRewardedVideoId +
             ", amount=" + std::to_string(reward.amount));
  // Sent for either unit, whereas the granted handler below runs only while the first unit is
  // current.
  MessagerCenter<std::string>::Broadcast(Messages::OnUserEarnedReward, CurRewardedVideoId);
  // The one who asked for this video gets its grant, once.
  if (CurRewardedVideoId == RewardedVideoId && pending_.granted) {
    // Moved out before the call, so a repeated reward event finds the slot empty and grants
    // nothing more through it.
    RewardHandler grant = std::exchange(pending_.granted, nullptr);
    grant(RewardGrant{CurRewardedVideoId, reward.label, reward.amount});
  }
  if (CurRewardedVideoId == RewardedVideoId)
    Analytics::LogEvent(Events::Ad_Reward_Completed);
  else if (CurRewardedVideoId == RewardedVideo2Id)
    Analytics::LogEvent(Events::Ad_Parachute_Completed);
}

}  // namespace Nimbra::Ads
