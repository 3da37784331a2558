/*
 * Runs the registrations of every screen in one sequence, from the shared templates through the
 * splash, script commands, store notices, main and creator scenes, to the picture lists keyed by
 * scene name.
 */
#include "game/GameScenes.h"

#include "game/ScenePictureLists.h"
#include "game/creator/CreatorSceneBuilder.h"
#include "game/main/MainSceneBuilder.h"
#include "game/script/GameScriptCommands.h"
#include "game/shared/GameTemplates.h"
#include "game/shared/StoreNoticePanel.h"
#include "game/splash/SplashScenes.h"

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
  RegisterScenePictures();
}

}  // namespace Tinselle
