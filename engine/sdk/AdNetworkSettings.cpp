/*
 * Turns JSON text or a file into the settings of the simulated ad network. FromJson starts from
 * the defaults, lets Read overwrite the fields that are present, and clamps rates and durations at
 * the end. Load wraps it for files and falls back to the defaults as a whole, so one field of the
 * wrong type discards the entire file.
 */
#include "engine/sdk/AdNetworkSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/app/Debug.h"
#include "engine/app/SafeJson.h"

namespace Engine {
namespace {

// A missing key leaves out at its default and counts as success. On a wrong type the comma
// expressions set error and then return false. bool is tested before the numbers because it counts
// as an integral type too.
template <class T>
bool Read(const nlohmann::json& j, const char* key, T& out, std::string& error) {
  if (!j.contains(key)) return true;
  const auto& v = j[key];
  if constexpr (std::is_same_v<T, bool>) {
    if (!v.is_boolean()) return error = std::string("\"") + key + "\" must be true or false", false;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!v.is_string()) return error = std::string("\"") + key + "\" must be text", false;
  } else {
    if (!v.is_number()) return error = std::string("\"") + key + "\" must be a number", false;
    if constexpr (std::is_integral_v<T>) {
      // A whole-number field clamps to what it can hold: converting an out-of-range number
      // directly would be undefined.
      using Limits = std::numeric_limits<T>;
      if (v.is_number_float()) {
        const double d = v.get<double>();
        // NaN would fail both range tests below and reach the cast.
        if (std::isnan(d)) return error = std::string("\"") + key + "\" must be a number", false;
        // Fractions are cut off and extremes held: for an int, 2.9 gives 2 and 3e9 gives
        // 2147483647. Testing with >= matters for the 64-bit seed, whose maximum rounds up to 2^64
        // as a double.
        if (d <= static_cast<double>(Limits::min())) {
          out = Limits::min();
        } else if (d >= static_cast<double>(Limits::max())) {
          out = Limits::max();
        } else {
          out = static_cast<T>(d);
        }
      } else if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        out = u > static_cast<std::uint64_t>(Limits::max()) ? Limits::max() : static_cast<T>(u);
      } else {
        const auto i = v.get<std::int64_t>();
        // The sign is tested first so that neither cast to unsigned sees a negative number: a seed
        // of -5 becomes 0 and not a huge value.
        if (i < 0 && (!Limits::is_signed || i < static_cast<std::int64_t>(Limits::min())))
          out = Limits::min();
        else if (i > 0 && static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(Limits::max()))
          out = Limits::max();
        else
          out = static_cast<T>(i);
      }
      return true;
    }
  }
  out = v.get<T>();
  return true;
}

}  // namespace

std::optional<AdNetworkSettings> AdNetworkSettings::FromJson(const std::string& text, std::string& error) {
  const auto j = SafeJson::Parse(text);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  AdNetworkSettings s;
  // The chain stops at the first bad field, so error names that one.
  if (!Read(j, "fillRate", s.fillRate, error) || !Read(j, "failureRate", s.failureRate, error) ||
      !Read(j, "loadLatencySeconds", s.loadLatencySeconds, error) ||
      !Read(j, "initLatencySeconds", s.initLatencySeconds, error) ||
      !Read(j, "interstitialSeconds", s.interstitialSeconds, error) ||
      !Read(j, "videoSeconds", s.videoSeconds, error) || !Read(j, "revenue", s.revenue, error) ||
      !Read(j, "rewardLabel", s.rewardLabel, error) || !Read(j, "rewardAmount", s.rewardAmount, error) ||
      !Read(j, "deterministic", s.deterministic, error) || !Read(j, "seed", s.seed, error))
    return std::nullopt;
  s.fillRate = std::clamp(s.fillRate, 0.0, 1.0);
  s.failureRate = std::clamp(s.failureRate, 0.0, 1.0);
  s.loadLatencySeconds = std::clamp(s.loadLatencySeconds, 0.0, 600.0);
  s.initLatencySeconds = std::clamp(s.initLatencySeconds, 0.0, 600.0);
  s.interstitialSeconds = std::clamp(s.interstitialSeconds, 0.0, 600.0);
  s.videoSeconds = std::clamp(s.videoSeconds, 0.0, 600.0);
  return s;
}

AdNetworkSettings AdNetworkSettings::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogWarning("no ad network settings at " + path + "; using the defaults");
    return {};
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  if (auto s = FromJson(text, error)) return *s;
  Debug::LogWarning("ignoring the ad network settings " + path + ": " + error + "; using the defaults");
  return {};
}

// With a fillRate of 1 and a failureRate of 0 the draws cannot change a result, since they lie
// from 0 to below 1.
AdNetworkSettings AdNetworkSettings::Steady(AdNetworkSettings base) {
  base.deterministic = true;
  base.fillRate = 1.0;
  base.failureRate = 0.0;
  base.loadLatencySeconds = 0.5;
  base.videoSeconds = 3.0;
  base.interstitialSeconds = 2.0;
  return base;
}

AdNetworkSettings AdNetworkSettings::Steady() { return Steady(AdNetworkSettings{}); }

}  // namespace Engine
