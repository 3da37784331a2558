#include "game/scenes/GameScenes.h"

#include "game/scenes/PlayerCreatorScene.h"

namespace Tinselle {

void RegisterGameScenes() {
  // Each screen's file adds its Register...Scene() call here.
  RegisterPlayerCreatorScene();
}

}  // namespace Tinselle
