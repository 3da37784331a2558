#include "engine/app/host/Host.h"

// Each engine module that talks to SDL or adds script commands is installed here, once, by
// the host before the game boots. Modules that only need the frame loop register themselves
// on first use instead.

namespace Engine {

void InstallEngineModules(const HostOptions& /*options*/) {}

}  // namespace Engine
