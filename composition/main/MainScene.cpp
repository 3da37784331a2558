#include "composition/main/MainScene.h"

#include <algorithm>

#include "composition/draggable/DUBoxDraggable.h"
#include "core/prefs/Prefs.h"
#include "creator/roster/DUGuid.h"
#include "engine/ui/Canvas.h"

void MainScene::OnAwake() {
  SceneSingleton::OnAwake();
  spritePaths.clear();
  Nimbra::Utils::Prefs::SetString(kLastSceneKey, kSceneName);
}

void MainScene::Start() {
  for (const auto& holder : {backgroundCanvas, bianKuangCanvas}) {
    if (!holder) continue;
    if (auto* canvas = holder->GetComponent<Engine::Canvas>()) canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
  }
}

void MainScene::AddItemToSpritePaths(const std::string& path) {
  if (std::find(spritePaths.begin(), spritePaths.end(), path) == spritePaths.end()) spritePaths.push_back(path);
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
