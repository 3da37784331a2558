#include "game/scenes/GameScenes.h"

namespace Tinselle {

void RegisterGameScenes() {
  // Each screen's file adds its Register...Scene() call here.
}

}  // namespace Tinselle
