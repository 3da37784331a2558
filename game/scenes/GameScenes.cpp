#include "game/scenes/GameScenes.h"

#include "game/templates/GameTemplates.h"

namespace Tinselle {

void RegisterGameScenes() {
  RegisterGameTemplates();
  RegisterSplashVideoScene();
  RegisterSplashScene();
}

}  // namespace Tinselle
