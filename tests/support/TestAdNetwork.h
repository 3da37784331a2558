#pragma once
// The simulated ad network every test plays against: the steady network (exact times, a fixed
// seed, every load fills and none fails, rewarded videos 3 s, interstitials 2 s) with an SDK
// that starts at once and loads that take 1 s. A test that is about another time sets that
// one field.
#include "engine/sdk/AdNetworkSettings.h"

namespace Testing {

inline Engine::AdNetworkSettings TestAdNetwork() {
  Engine::AdNetworkSettings s = Engine::AdNetworkSettings::Steady();
  s.initLatencySeconds = 0.0;
  s.loadLatencySeconds = 1.0;
  return s;
}

}  // namespace Testing
