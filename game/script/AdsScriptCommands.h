#pragma once
// Script steps that make the simulated ad network repeatable for the scenarios:
//   ads-steady [VIDEO_SECONDS=3]  every request fills, each video lasts that long
//   ads-no-interstitials          the interstitial count never runs out
namespace Tinselle {
/// Registers both steps (registering again replaces them).
void RegisterAdsScriptCommands();
}  // namespace Tinselle
