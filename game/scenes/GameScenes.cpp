#include "game/scenes/GameScenes.h"

#include "game/scenes/MainScene.h"
#include "game/templates/GameTemplates.h"

namespace Tinselle {

void RegisterGameScenes() {
  RegisterGameTemplates();
  RegisterSplashVideoScene();
  RegisterSplashScene();
  RegisterMainScene();
}

}  // namespace Tinselle
