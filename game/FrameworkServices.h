#pragma once
// Connects the framework's lower floors to the services that live above them (today the redo
// of the undo manager's records).

namespace Tinselle {

/// Installs what the lower floors call down to. Call once, before the first scene loads.
void InstallFrameworkServices();

}  // namespace Tinselle
