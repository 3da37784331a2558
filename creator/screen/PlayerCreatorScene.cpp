/*
 * Records the creator as the last scene and gives whole-look undo a way to find the edited
 * character.
 */
#include "creator/screen/PlayerCreatorScene.h"

#include "core/prefs/Prefs.h"
#include "creator/screen/SettingDataManager.h"
#include "creator/toggles/DUSortButton.h"
#include "engine/anim/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "undo/Revocations.h"
#include "widgets/toggles/IDUToggle.h"

void PlayerCreatorScene::OnAwake() {
  SceneSingleton::OnAwake();
  Nimbra::Utils::Prefs::SetString(kLastSceneKey, kSceneName);
  // The provider outlives this call, so it keeps a Ref and tests it at each use.
  Engine::Ref<PlayerCreatorScene> self(this);
  DUSuitRevocation::SetCurrentCharacterProvider([self]() -> Engine::Ref<IDUSuitTarget> {
    PlayerCreatorScene* scene = self.Get();
    return scene ? Engine::Ref<IDUSuitTarget>(scene->selectPlayer) : Engine::Ref<IDUSuitTarget>();
  });
}
