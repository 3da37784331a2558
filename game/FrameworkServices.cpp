#include "game/FrameworkServices.h"

#include "ads/source/Ads.h"
#include "core/app/AppStartup.h"
#include "game/shared/RedoServices.h"
#include "navigation/flow/SplashVideo.h"
#include "save/DUSerialization.h"

namespace Tinselle {

void InstallFrameworkServices() {
  // The framework core cannot depend on the save service, so start-up calls it through here.
  Nimbra::AppStartup::SetSaveCacheLoader([] { DUSerialization::ReadFile(); });
  InstallRedoServices();
  // The splash starts the ads once the identifiers are in place; navigation sits beside the
  // ad layer and reaches it through this hook.
  SplashVideo::SetAdsInitializer([] { Nimbra::Ads::Ads::Initialize(); });
}

}  // namespace Tinselle
