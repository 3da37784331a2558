#pragma once
// Connects the framework's start-up to the services that live above it.

namespace Tinselle {

/// Lets start-up read the save file through the save service. Call once, before the first
/// scene loads.
void InstallFrameworkServices();

}  // namespace Tinselle
