/*
 * Passes the one installation call on to the redo services' own installer.
 */
#include "game/FrameworkServices.h"

#include "game/shared/RedoServices.h"

namespace Tinselle {

void InstallFrameworkServices() { InstallRedoServices(); }

}  // namespace Tinselle
