#include "game/FrameworkServices.h"

#include "game/extras/RedoServices.h"

namespace Tinselle {

void InstallFrameworkServices() { InstallRedoServices(); }

}  // namespace Tinselle
