/*
 * Ties the main screen to the layers below it for as long as the scene lives. OnAwake installs the
 * save hook and Start publishes the panel's reward controller; OnDestroy withdraws both, so
 * neither outlasts the screen. SaveScreen is what the hook runs. The rest is shared state for the
 * screen: the list of pictures in use and the selected object.
 */
#include "composition/main/MainScene.h"

#include <algorithm>

#include "composition/draggable/DUBoxDraggable.h"
#include "composition/draggable/DUDraggable.h"
#include "composition/main/DUStickerLoad.h"
#include "composition/panels/DUMainPanel.h"
#include "core/prefs/Prefs.h"
#include "creator/roster/DUGuid.h"
#include "creator/roster/RosterHooks.h"
#include "engine/ui/Canvas.h"
#include "save/SavedPicturePath.h"

void MainScene::OnAwake() {
  SceneSingleton::OnAwake();
  spritePaths.clear();
  Nimbra::Utils::Prefs::SetString(kLastSceneKey, kSceneName);
  // The hook is static, so it holds a Ref rather than a bare pointer and does nothing once the
  // scene object is gone.
  Engine::Ref<MainScene> self(this);
  RosterHooks::saveScreen = [self] {
    if (MainScene* me = self.Get()) me->SaveScreen();
  };
}

void MainScene::OnDestroy() {
  SceneSingleton::OnDestroy();
  RosterHooks::saveScreen = nullptr;
  RosterHooks::adsController.Reset();
}

void MainScene::SaveScreen() {
  // The loop walks a copy of the child list, so a Save that changes the parent's children cannot
  // upset the iteration.
  if (stickerParent)
    for (Engine::Transform* t : std::vector<Engine::Transform*>(stickerParent->GetTransform()->Children())) {
      // The box component is tried first and the plain one only without it, so an object carrying
      // both saves once.
      if (auto* box = t->GetSceneObject()->GetComponent<DUBoxDraggable>())
        box->Save();
      else if (auto* plain = t->GetSceneObject()->GetComponent<DUDraggable>())
        plain->Save();
    }
  if (emptyParent)
    if (auto* removed = emptyParent->GetComponent<EmptyParent>()) removed->Destroy();
}

void MainScene::Start() {
  if (mainPanel) RosterHooks::adsController = mainPanel->GetComponent<DUMainPanel>();
  for (const auto& holder : {backgroundCanvas, bianKuangCanvas}) {
    if (!holder) continue;
    if (auto* canvas = holder->GetComponent<Engine::Canvas>()) canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
  }
}

void MainScene::AddItemToSpritePaths(const std::string& path) {
  // One entry per picture, however the path is spelled.
  const std::string normal = SavedPicturePath::Normal(path);
  if (normal.empty()) return;
  // The comparison uses the normalised text, and new paths go to the end, so the list keeps the
  // order of first use.
  if (std::find(spritePaths.begin(), spritePaths.end(), normal) == spritePaths.end()) spritePaths.push_back(normal);
}

Engine::Rect MainScene::PictureRect() {
  if (Engine::Camera* cam = Engine::Camera::main()) return cam->WorldRect();
  return {};
}

void MainScene::HideSelectedFrame() {
  MainScene* scene = instance();
  if (!scene) return;
  if (DUBoxDraggable* box = scene->selectItem.Get()) box->HideBox();
  scene->selectItem.Reset();
}

std::string MainScene::NewObjectName() { return DUGuid::NewGuid(); }
