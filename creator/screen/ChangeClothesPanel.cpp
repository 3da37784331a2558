/*
 * Current() finds the controller through the open creator scene on each call; it is null when the
 * scene, its clothes panel or the component is absent, so callers must check it.
 */
#include "creator/screen/ChangeClothesPanel.h"

#include "core/bus/MessagerCenter.h"
#include "creator/screen/PlayerCreatorScene.h"

void ChangeClothesPanel::UpdateColor() { Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateColor); }

void ChangeClothesPanel::UpdateToggle() { Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateToggle); }

ChangeClothesPanel* ChangeClothesPanel::Current() {
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  Engine::SceneObject* panel = scene ? scene->changeClothesPanel.Get() : nullptr;
  return panel ? panel->GetComponent<ChangeClothesPanel>() : nullptr;
}
