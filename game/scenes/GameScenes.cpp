/*
 * One call sets up the game in a fixed sequence: shared templates, splash scenes, script commands,
 * the store notice watch, then the remaining screens.
 */
#include "game/scenes/GameScenes.h"

#include "game/scenes/MainScene.h"
#include "game/scenes/PlayerCreatorScene.h"
#include "game/scenes/StoreNoticePanel.h"
#include "game/templates/GameTemplates.h"

namespace Tinselle {

void RegisterGameScenes() {
  RegisterGameTemplates();
  RegisterSplashVideoScene();
  RegisterSplashScene();
  RegisterFlowScriptCommands();
  RegisterStoreScriptCommands();
  WatchForStoreNoticesDuringPlay();
  RegisterMainScene();
  RegisterPlayerCreatorScene();
}

}  // namespace Tinselle
