#pragma once
// Stand-in for the ad mediation SDK, over a simulated ad network (AdNetworkSettings): an SDK key
// and user id, initialisation with an initialised event, and interstitial and rewarded ad units
// that load, report whether they are ready, show, and raise the events a mediation SDK raises.
//
// A show runs a countdown (AdShow); the overlay (AdOverlayView) draws it with a close button
// that appears when the countdown ends. For a rewarded video the end of the countdown grants
// the reward, so ReceivedReward is always raised before Hidden; a rewarded video can also be
// abandoned before its end, as on a real network, and then ends with Hidden and no reward. Events are raised on the
// main thread, from the call that caused them or from Advance.
//
// The logic needs no display: tests build their own AdMediation and call Advance; the game's
// Instance() is advanced by the frame loop in unscaled time and shows its overlay itself.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Event.h"
#include "engine/sdk/AdNetworkSettings.h"

namespace Engine {

enum class AdFormat { Interstitial, Rewarded };

struct AdInfo {
  std::string adUnitId;
  std::string networkName = "Simulated";
  double revenue = 0.0;
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

/// Events of one ad format, each with the unit id first.
struct AdUnitEvents {
  Event<const std::string&, const AdInfo&> Loaded;
  Event<const std::string&, const AdError&> LoadFailed;
  Event<const std::string&, const AdInfo&> Displayed;
  Event<const std::string&, const AdInfo&> Clicked;
  Event<const std::string&, const AdInfo&> Hidden;
  Event<const std::string&, const AdError&, const AdInfo&> DisplayFailed;
  /// Rewarded units only.
  Event<const std::string&, const AdInfo&> RevenuePaid;
  /// Rewarded units only; always before Hidden of the same show.
  Event<const std::string&, const AdReward&, const AdInfo&> ReceivedReward;
};

/// The ad on screen.
struct AdShow {
  AdFormat format = AdFormat::Interstitial;
  std::string unit;
  double remainingSeconds = 0.0;  ///< of the countdown
  bool rewarded = false;          ///< the reward was granted
  bool paused = false;            ///< the countdown waits (the player is being asked something)
  /// The close button is offered once the countdown has ended.
  bool Closable() const { return remainingSeconds <= 0.0; }
};

/// What the next load does, whatever the chances say (tests).
enum class AdLoadOutcome { Fill, NoFill, NetworkError };

class AdMediation {
 public:
  /// Error codes of LoadFailed and DisplayFailed.
  static constexpr int kNoFill = 204;
  static constexpr int kNetworkError = -1009;
  static constexpr int kNotReady = -24;
  static constexpr int kNotInitialized = -5201;
  static constexpr int kAlreadyShowing = -23;
  static constexpr int kInvalidUnit = -5603;

  explicit AdMediation(AdNetworkSettings settings = {});

  /// The game's SDK: settings from "<data folder>/ads.json", advanced by the frame loop, with
  /// its overlay drawn over the game while an ad shows.
  static AdMediation& Instance();
  /// The game's SDK when something has made it, else null (asks without making one).
  static AdMediation* InstanceIfMade();

  void SetSettings(const AdNetworkSettings& settings);
  const AdNetworkSettings& Settings() const { return settings_; }

  /// The account key; not logged or recorded. Initialising without one fails (logged).
  void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
  void SetUserId(std::string id) { userId_ = std::move(id); }
  const std::string& UserId() const { return userId_; }
  /// Starts the SDK; SdkInitialized is raised after the init latency. A second call does nothing.
  void InitializeSdk();
  bool IsInitialized() const { return initialized_; }
  Event<>& SdkInitialized() { return sdkInitialized_; }

  void LoadInterstitial(const std::string& unit) { Load(AdFormat::Interstitial, unit); }
  bool IsInterstitialReady(const std::string& unit) const { return IsReady(AdFormat::Interstitial, unit); }
  void ShowInterstitial(const std::string& unit) { Show(AdFormat::Interstitial, unit); }
  AdUnitEvents& Interstitial() { return interstitial_; }

  void LoadRewardedAd(const std::string& unit) { Load(AdFormat::Rewarded, unit); }
  bool IsRewardedAdReady(const std::string& unit) const { return IsReady(AdFormat::Rewarded, unit); }
  void ShowRewardedAd(const std::string& unit) { Show(AdFormat::Rewarded, unit); }
  AdUnitEvents& Rewarded() { return rewarded_; }

  /// The ad on screen, or nullptr.
  const AdShow* CurrentShow() const { return show_ ? &*show_ : nullptr; }
  /// The player tapped the ad (raises Clicked).
  void ClickAd();
  /// The player pressed the close button; false (nothing happens) before the countdown ended.
  bool CloseAd();
  /// The player gave up a rewarded video before its end: it ends (Hidden) and grants nothing.
  /// False (nothing happens) for an interstitial, or when nothing shows.
  bool AbandonRewardedAd();
  /// Holds the countdown of the ad on screen (or lets it run again).
  void PauseAd(bool paused) {
    if (show_) show_->paused = paused;
  }
  /// Moves the simulation on: loads finish, countdowns run, rewards are granted.
  void Advance(double seconds);
  /// Makes the next load end this way (queued, first in first out).
  void ForceNextLoad(AdLoadOutcome outcome) { forced_.push_back(outcome); }

 private:
  struct Unit {
    AdFormat format = AdFormat::Interstitial;
    enum class State { Idle, Loading, Ready } state = State::Idle;
    double remaining = 0.0;
  };

  void Load(AdFormat format, const std::string& unit);
  bool IsReady(AdFormat format, const std::string& unit) const;
  void Show(AdFormat format, const std::string& unit);
  void FinishLoad(const std::string& unit, AdFormat format);
  AdUnitEvents& EventsOf(AdFormat format) { return format == AdFormat::Interstitial ? interstitial_ : rewarded_; }
  AdInfo InfoOf(const std::string& unit) const;
  double Draw();  // 0..1
  double Latency(double seconds);

  AdNetworkSettings settings_;
  std::string sdkKey_;
  std::string userId_;
  bool initializing_ = false;
  bool initialized_ = false;
  double initRemaining_ = 0.0;
  Event<> sdkInitialized_;
  AdUnitEvents interstitial_;
  AdUnitEvents rewarded_;
  std::map<std::string, Unit> units_;
  std::optional<AdShow> show_;
  std::deque<AdLoadOutcome> forced_;
  std::uint64_t random_ = 1;
};

}  // namespace Engine
