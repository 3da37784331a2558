#pragma once
// The "LoadingPanel" object template: the full-screen panel every change of screen goes
// through (Nimbra::ChangeScene). Title backdrop, the logo, a localised "Loading" line, the
// candy progress bar and its percentage; the AsyncLoadScene on it loads the session's nextSceneName.

namespace Tinselle {

/// Registers "LoadingPanel" with the object templates and the keyed loader (idempotent).
void RegisterLoadingPanelTemplate();

/// Keeps the panel's pictures decoded while the screen being built is open, so that leaving it
/// shows the panel at once instead of waiting for a full-screen decode in the frame of the tap
/// (which also saves the player's work). For the editing screens: the panel holds these
/// pictures anyway while it covers them, so the peak of a change is not raised.
void KeepLoadingPanelReady();

}  // namespace Tinselle
