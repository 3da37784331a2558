#include "game/FrameworkServices.h"

#include "core/app/AppStartup.h"
#include "game/extras/RedoServices.h"
#include "save/DUSerialization.h"

namespace Tinselle {

void InstallFrameworkServices() {
  // The framework core cannot depend on the save service, so start-up calls it through here.
  Nimbra::AppStartup::SetSaveCacheLoader([] { DUSerialization::ReadFile(); });
  InstallRedoServices();
}

}  // namespace Tinselle
