#include "game/GameInfo.h"

#include <cstdlib>

#include "engine/assets/Resources.h"

namespace Tinselle {

Engine::AppInfo GameAppInfo() { return {"com.nimbra.tinselle", "1.0.0", "Nimbra", "Tinselle"}; }

void ConfigureApplication() {
  Engine::Application::Configure(GameAppInfo());
  // Content is read from the source tree's assets/ (an installed game would point elsewhere);
  // TINSELLE_DATA_DIR overrides it.
  const char* override = std::getenv("TINSELLE_DATA_DIR");
  Engine::Application::SetDataPath(override && *override ? override : TINSELLE_SOURCE_ASSETS);
  // Baked art (PNG and its manifest) is written by the build next to its other outputs.
  Engine::Resources::AddSearchRoot(TINSELLE_BUILD_ASSETS);
}

std::string MediaPath(const std::string& name) { return std::string(TINSELLE_BUILD_ASSETS) + "/media/" + name; }

std::string SplashClipPath() { return std::string(TINSELLE_BUILD_ASSETS) + "/art/splash"; }

}  // namespace Tinselle
