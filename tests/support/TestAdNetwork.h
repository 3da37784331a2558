#pragma once
// The simulated ad network every test plays against: exact times and a fixed seed (the same
// calls give the same events), every load fills and none fails; the SDK starts at once, loads
// take 1 s, rewarded videos 3 s and interstitials 2 s. A test that is about another time sets
// that one field.
#include "engine/sdk/AdNetworkSettings.h"

namespace Testing {

inline Engine::AdNetworkSettings TestAdNetwork() {
  Engine::AdNetworkSettings s;
  s.deterministic = true;
  s.fillRate = 1.0;
  s.failureRate = 0.0;
  s.initLatencySeconds = 0.0;
  s.loadLatencySeconds = 1.0;
  s.videoSeconds = 3.0;
  s.interstitialSeconds = 2.0;
  return s;
}

}  // namespace Testing
