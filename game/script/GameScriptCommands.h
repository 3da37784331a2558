#pragma once
// The game's own checks and steps for the scenario scripts.
namespace Tinselle {

/// The checks of what a player sees and hears: "expect-shown", "expect-hidden", "expect-pref",
/// "expect-text", "expect-usable", "expect-saved-characters", "expect-music", "expect-sound",
/// "expect-muted", "expect-same-snapshots", and the "clipboard" step.
void RegisterFlowScriptCommands();
/// The script steps "hold-save-lock", "release-save-lock" and "expect-saved-objects".
void RegisterStoreScriptCommands();

}  // namespace Tinselle
