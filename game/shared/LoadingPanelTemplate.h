#pragma once
// The "LoadingPanel" object template: the full-screen panel every change of screen goes
// through (Nimbra::ChangeScene). Title backdrop, the logo, a localised "Loading" line, the
// candy progress bar and its percentage; the AsyncLoadScene on it loads the session's nextSceneName.

namespace Tinselle {

/// Registers "LoadingPanel" with the object templates and the keyed loader (idempotent).
void RegisterLoadingPanelTemplate();

}  // namespace Tinselle
