// Feeds arbitrary text to the ad network settings reader: no crash and no undefined
// conversion, and settings it accepts are within their ranges.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/sdk/AdNetworkSettings.h"

namespace {

bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto settings = Engine::AdNetworkSettings::FromJson(text, error);
  if (!settings) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  if (!Within(settings->fillRate, 0, 1) || !Within(settings->failureRate, 0, 1) ||
      !Within(settings->loadLatencySeconds, 0, 600) || !Within(settings->initLatencySeconds, 0, 600) ||
      !Within(settings->interstitialSeconds, 0, 600) || !Within(settings->videoSeconds, 0, 600))
    __builtin_trap();
  return 0;
}
