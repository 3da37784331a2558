#include "game/scenes/GameScenes.h"

#include "game/scenes/MainScene.h"

namespace Tinselle {

void RegisterGameScenes() {
  // Each screen's file adds its Register...Scene() call here.
  RegisterMainScene();
}

}  // namespace Tinselle
