/*
 * Adds two script steps that tune the simulated ads for a scenario run: one replaces the ad
 * network's settings, the other lifts the interstitial controller's time limit. Both change shared
 * objects, so the effect lasts beyond the step itself. A step returns an empty message on success
 * and otherwise a usage or error text.
 */
#include "game/script/AdsScriptCommands.h"

#include <limits>
#include <string>
#include <vector>

#include "ads/listeners/InterstitialAdsController.h"
#include "engine/app/ScriptCommands.h"
#include "engine/sdk/AdMediation.h"

namespace Tinselle {

using namespace Engine;

void RegisterAdsScriptCommands() {
  // Scripts that play videos need a network that always fills, the same way every run.
  ScriptCommands::RegisterInstant(
      "ads-steady", "ads-steady [VIDEO_SECONDS=3]  (the simulated ad network fills every request, repeatably)",
      [](const std::vector<std::string>& args) -> std::string {
        float seconds = 3.0f;
        if (args.size() > 1) return "usage: ads-steady [VIDEO_SECONDS]";
        if (args.size() == 1) {
          try {
            seconds = std::stof(args[0]);
          } catch (const std::exception&) {
            return "ads-steady: not a number of seconds: " + args[0];
          }
          // The negated comparison also refuses NaN, which stof can parse and which a plain
          // "seconds <= 0" test would let through.
          if (!(seconds > 0)) return "ads-steady: the video must last some time";
        }
        AdMediation& network = AdMediation::Instance();
        // The steady settings are derived from the current ones, and the video length is put in
        // before the whole set is handed back.
        AdNetworkSettings settings = AdNetworkSettings::Steady(network.Settings());
        settings.videoSeconds = seconds;
        network.SetSettings(settings);
        return {};
      });
  // Scripts whose pace depends on the machine's: no interstitial ever falls due.
  ScriptCommands::RegisterInstant(
      "ads-no-interstitials", "ads-no-interstitials  (the interstitial count never runs out)",
      [](const std::vector<std::string>& args) -> std::string {
        if (!args.empty()) return "usage: ads-no-interstitials";
        InterstitialAdsController::GetOrCreate()->maxTime = std::numeric_limits<float>::infinity();
        return {};
      });
}

}  // namespace Tinselle
