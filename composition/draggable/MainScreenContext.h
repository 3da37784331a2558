#pragma once
// What every placed object asks of the main screen it lives on: may the player touch it now,
// where is the delete area, and is a pose that came out of a gesture a usable number.
#include <algorithm>
#include <cmath>

#include "composition/draggable/DUDeleteArea.h"
#include "composition/main/MainScene.h"
#include "composition/panels/DUMainPanel.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiGeometry.h"

namespace MainScreenContext {

/// False while the screen is busy (a capture, a panel) or when there is no main screen.
inline bool Interactable() {
  MainScene* scene = MainScene::instance();
  return scene && scene->interactable;
}

/// The screen's delete area, or null.
inline DUDeleteArea* DeleteArea() {
  MainScene* scene = MainScene::instance();
  return scene && scene->deleteButton ? scene->deleteButton->GetComponent<DUDeleteArea>() : nullptr;
}

/// The catalogue panel of the main screen, or null.
inline DUMainPanel* CataloguePanel() {
  MainScene* scene = MainScene::instance();
  return scene && scene->mainPanel ? scene->mainPanel->GetComponent<DUMainPanel>() : nullptr;
}

/// The world rectangle a finger reaches on the picture: the camera's view, less a margin, and
/// above the catalogue panel's tab row while the panel is out. Empty without a camera.
inline Engine::Rect ReachableArea(float margin) {
  const Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return {};
  const Engine::Vector3 c = camera->GetTransform()->Position();
  const float h = camera->OrthographicSize(), w = h * camera->Aspect();
  float bottom = c.y - h + margin;
  DUMainPanel* panel = CataloguePanel();
  if (panel && panel->isShow && panel->toggle) {
    const Engine::Rect tabs = Engine::UiGeometry::ScreenRect(*panel->toggle);
    bottom = std::max(bottom, camera->ScreenToWorldPoint({0, tabs.yMax(), 0}).y + margin);
  }
  const float top = c.y + h - margin;
  return {c.x - w + margin, bottom, 2 * (w - margin), std::max(0.0f, top - bottom)};
}

/// True when every component is a finite number (a pinch whose fingers lift can send NaN).
inline bool Finite(Engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace MainScreenContext
