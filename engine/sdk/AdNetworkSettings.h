#pragma once
// How the simulated ad network behaves: how often a load finds an ad, how often it fails, how
// long loads take and how long shows last. Read from the game's ads.json; every field is
// optional and out-of-range values are clamped.
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

struct AdNetworkSettings {
  double fillRate = 1.0;            ///< chance (0..1) that a load that did not fail finds an ad
  double failureRate = 0.0;         ///< chance (0..1) that a load fails with a network error
  double loadLatencySeconds = 1.0;  ///< from load to loaded or failed
  double initLatencySeconds = 0.2;  ///< from initialise to the initialised event
  // Short, as a desktop player expects from a simulated network; a phone build's settings file
  // gives the lengths of its network.
  double interstitialSeconds = 3.0;  ///< countdown before an interstitial can be closed
  double videoSeconds = 6.0;         ///< length of a rewarded video; its end grants the reward
  double revenue = 0.01;             ///< revenue reported per shown ad
  std::string rewardLabel = "reward";
  int rewardAmount = 1;
  /// Exact latencies and a fixed seed for the chance draws: the same calls give the same events.
  bool deterministic = false;
  std::uint64_t seed = 1;

  /// Settings from JSON text; nothing (with why in error) when it is not a JSON object or a
  /// field has the wrong type.
  static std::optional<AdNetworkSettings> FromJson(const std::string& text, std::string& error);
  /// Settings from a file; the defaults (with a logged warning) when it is missing or invalid.
  static AdNetworkSettings Load(const std::string& path);
  /// The steady network of demos, scripts and tests: exact times and a fixed seed, every load
  /// fills and none fails, loads take 0.5 s, rewarded videos 3 s and interstitials 2 s; the
  /// other fields (the SDK's start, the reward, the revenue) as in base.
  static AdNetworkSettings Steady(AdNetworkSettings base);
  static AdNetworkSettings Steady();
};

}  // namespace Engine
