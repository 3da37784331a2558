#include "engine/app/host/Host.h"
#include "engine/ui/UiModule.h"

// Each engine module that talks to SDL or adds script commands is installed here, once, by
// the host before the game boots. Modules that only need the frame loop register themselves
// on first use instead.

namespace Engine {

void InstallEngineModules(const HostOptions& options) { InstallUiModule(options.touch); }

}  // namespace Engine
