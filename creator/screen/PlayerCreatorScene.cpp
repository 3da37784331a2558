#include "creator/screen/PlayerCreatorScene.h"

#include "undo/Revocations.h"

void PlayerCreatorScene::OnAwake() {
  SceneSingleton::OnAwake();
  Engine::Ref<PlayerCreatorScene> self(this);
  DUSuitRevocation::SetCurrentCharacterProvider([self]() -> Engine::Ref<IDUSuitTarget> {
    PlayerCreatorScene* scene = self.Get();
    return scene ? Engine::Ref<IDUSuitTarget>(scene->selectPlayer) : Engine::Ref<IDUSuitTarget>();
  });
}
