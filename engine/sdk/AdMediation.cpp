/*
 * Simulates an ad network on a clock that its callers push forward. A load puts its unit into the
 * Loading state, Advance counts the latency down, and FinishLoad decides between an ad and an
 * error. Show turns a ready unit into the single current show, whose countdown Advance also runs
 * until the ad can be closed. State changes before the matching event is raised, so a listener can
 * call back into the object at once. Nothing loads or shows until InitializeSdk has completed.
 */
#include "engine/sdk/AdMediation.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Random.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/sdk/AdOverlayView.h"

namespace Engine {
namespace {
// Frame times add up with rounding errors; a wait this close to its end has ended.
constexpr double kEpsilon = 1e-9;
}  // namespace

AdMediation::AdMediation(AdNetworkSettings settings) { SetSettings(settings); }

namespace {
// Kept apart from the static in Instance so that InstanceIfMade can look without setting off the
// construction.
AdMediation*& Made() {
  static AdMediation* made = nullptr;
  return made;
}
}  // namespace

AdMediation& AdMediation::Instance() {
  // Runs once, at the first call. The object is not deleted here, since the frame loop's callback
  // keeps the raw pointer for later frames.
  static AdMediation* instance = [] {
    auto* m = new AdMediation(AdNetworkSettings::Load(Application::DataPath() + "/ads.json"));
    FrameLoop::AddSystem(FramePhase::Update, "ad network", [m] {
      m->Advance(Time::UnscaledDeltaTime());
      AdOverlayView::Present(*m);
    });
    Made() = m;
    return m;
  }();
  return *instance;
}

AdMediation* AdMediation::InstanceIfMade() { return Made(); }

void AdMediation::SetSettings(const AdNetworkSettings& settings) {
  settings_ = settings;
  // A live network still starts from the run's seed, so a --seed run repeats its fills and
  // latencies; the shared random numbers are left alone (nothing is drawn from them here).
  random_ = settings.deterministic ? settings.seed : Random::Seed() ^ 0xAD5E'ED00'0000'0000ull;
}

// Each call advances the state, so the order of calls decides which number a load or a latency
// gets. The top 53 bits, as many as a double holds exactly, are divided by 2^53, giving 0 up to
// but not including 1.
double AdMediation::Draw() {
  // splitmix64: small, fast and the same on every platform.
  std::uint64_t z = (random_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

// With a 1 s setting a live network takes from 0.5 s to just under 1.5 s. The deterministic branch
// draws no number, so latencies do not shift the sequence of fill results there.
double AdMediation::Latency(double seconds) {
  // A live network varies; the deterministic one takes exactly the configured time.
  return settings_.deterministic ? seconds : seconds * (0.5 + Draw());
}

AdInfo AdMediation::InfoOf(const std::string& unit) const { return AdInfo{unit, "Simulated", settings_.revenue}; }

void AdMediation::InitializeSdk() {
  if (initializing_ || initialized_) return;
  if (sdkKey_.empty()) {
    Debug::LogError("the ad SDK key is not set; the ad SDK does not start");
    return;
  }
  initializing_ = true;
  initRemaining_ = Latency(settings_.initLatencySeconds);
  if (initRemaining_ <= 0.0) Advance(0.0);
}

void AdMediation::Load(AdFormat format, const std::string& unit) {
  if (unit.empty()) {
    EventsOf(format).LoadFailed.Invoke(unit, AdError{kInvalidUnit, "the ad unit id is empty"});
    return;
  }
  if (!initialized_) {
    EventsOf(format).LoadFailed.Invoke(unit, AdError{kNotInitialized, "the ad SDK is not initialised"});
    return;
  }
  // Creates an idle entry for a unit not seen before. A known unit asked for in the other format
  // passes the check below and starts again in the new format.
  Unit& u = units_[unit];
  if (u.state != Unit::State::Idle && u.format == format) return;  // already loading or loaded
  u.format = format;
  u.state = Unit::State::Loading;
  u.remaining = Latency(settings_.loadLatencySeconds);
  if (u.remaining <= 0.0) FinishLoad(unit, format);
}

void AdMediation::FinishLoad(const std::string& unit, AdFormat format) {
  AdLoadOutcome outcome;
  // A forced outcome uses up no random number. Otherwise failure is drawn first and fill only
  // after it: with a failureRate of 0.1 and a fillRate of 0.8, 10% of loads fail, 72% fill and 18%
  // find nothing.
  if (!forced_.empty()) {
    outcome = forced_.front();
    forced_.pop_front();
  } else if (Draw() < settings_.failureRate) {
    outcome = AdLoadOutcome::NetworkError;
  } else {
    outcome = Draw() < settings_.fillRate ? AdLoadOutcome::Fill : AdLoadOutcome::NoFill;
  }
  Unit& u = units_[unit];
  if (outcome == AdLoadOutcome::Fill) {
    u.state = Unit::State::Ready;
    EventsOf(format).Loaded.Invoke(unit, InfoOf(unit));
  } else {
    u.state = Unit::State::Idle;
    const AdError error = outcome == AdLoadOutcome::NoFill ? AdError{kNoFill, "no fill"}
                                                           : AdError{kNetworkError, "the ad network is unreachable"};
    EventsOf(format).LoadFailed.Invoke(unit, error);
  }
}

bool AdMediation::IsReady(AdFormat format, const std::string& unit) const {
  auto it = units_.find(unit);
  return initialized_ && it != units_.end() && it->second.format == format && it->second.state == Unit::State::Ready;
}

void AdMediation::Show(AdFormat format, const std::string& unit) {
  AdUnitEvents& events = EventsOf(format);
  // The first failing test picks the error, so a second show reports kAlreadyShowing even when its
  // unit is not ready.
  std::optional<AdError> error;
  if (!initialized_)
    error = AdError{kNotInitialized, "the ad SDK is not initialised"};
  else if (show_)
    error = AdError{kAlreadyShowing, "another ad is showing"};
  else if (!IsReady(format, unit))
    error = AdError{kNotReady, "the ad is not ready"};
  if (error) {
    events.DisplayFailed.Invoke(unit, *error, InfoOf(unit));
    return;
  }
  units_[unit].state = Unit::State::Idle;  // a shown ad is used up; the game loads the next
  show_ = AdShow{format, unit,
                 format == AdFormat::Interstitial ? settings_.interstitialSeconds : settings_.videoSeconds, false};
  events.Displayed.Invoke(unit, InfoOf(unit));
  if (format == AdFormat::Rewarded) events.RevenuePaid.Invoke(unit, InfoOf(unit));
  Advance(0.0);  // a zero-length video grants its reward at once
}

void AdMediation::ClickAd() {
  if (show_) EventsOf(show_->format).Clicked.Invoke(show_->unit, InfoOf(show_->unit));
}

bool AdMediation::CloseAd() {
  if (!show_ || !show_->Closable()) return false;
  // Copied and reset before Hidden, so a listener may show the next ad from inside the event.
  const AdShow ended = *show_;
  show_.reset();
  EventsOf(ended.format).Hidden.Invoke(ended.unit, InfoOf(ended.unit));
  return true;
}

bool AdMediation::AbandonRewardedAd() {
  if (!show_ || show_->format != AdFormat::Rewarded) return false;
  if (show_->Closable()) return CloseAd();
  const AdShow ended = *show_;
  show_.reset();
  Debug::Log("rewarded video closed before its end: no reward");
  EventsOf(ended.format).Hidden.Invoke(ended.unit, InfoOf(ended.unit));
  return true;
}

void AdMediation::Advance(double seconds) {
  if (initializing_) {
    initRemaining_ -= seconds;
    if (initRemaining_ <= kEpsilon) {
      initializing_ = false;
      initialized_ = true;
      Debug::Log("ad SDK initialised (simulated network)");
      sdkInitialized_.Invoke();
    }
  }
  // Listeners may start or finish loads: walk a snapshot of the loading units.
  std::vector<std::string> finished;
  for (auto& [name, u] : units_) {
    if (u.state != Unit::State::Loading) continue;
    u.remaining -= seconds;
    if (u.remaining <= kEpsilon) finished.push_back(name);
  }
  for (const auto& name : finished) {
    // Looked up again, as a listener of an earlier unit may have changed this one in the meantime.
    auto it = units_.find(name);
    if (it != units_.end() && it->second.state == Unit::State::Loading) FinishLoad(name, it->second.format);
  }
  if (show_ && !show_->rewarded && !show_->paused) {
    show_->remainingSeconds -= seconds;
    // Snapping to exactly 0 matters because Closable compares with 0 and knows no tolerance.
    if (show_->remainingSeconds <= kEpsilon) show_->remainingSeconds = 0.0;
    if (show_->Closable() && show_->format == AdFormat::Rewarded) {
      // Set before the event, so an Advance called by a listener cannot grant twice. The unit id
      // is copied because a listener may close the show.
      show_->rewarded = true;
      const std::string unit = show_->unit;
      rewarded_.ReceivedReward.Invoke(unit, AdReward{settings_.rewardLabel, settings_.rewardAmount}, InfoOf(unit));
    }
  }
}

}  // namespace Engine
