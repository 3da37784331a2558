/*
 * Runs the registration functions in turn, shared templates first; the main and creator ones hand
 * over their build functions.
 */
#include "game/scenes/GameScenes.h"

#include "game/scenes/MainScene.h"
#include "game/scenes/PlayerCreatorScene.h"
#include "game/templates/GameTemplates.h"

namespace Tinselle {

void RegisterGameScenes() {
  RegisterGameTemplates();
  RegisterSplashVideoScene();
  RegisterSplashScene();
  RegisterFlowScriptCommands();
  RegisterMainScene();
  RegisterPlayerCreatorScene();
}

}  // namespace Tinselle
