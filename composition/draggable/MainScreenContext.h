#pragma once
// What every placed object asks of the main screen it lives on: may the player touch it now,
// where is the delete area, and is a pose that came out of a gesture a usable number.
#include <cmath>

#include "composition/draggable/DUDeleteArea.h"
#include "composition/main/MainScene.h"
#include "engine/math/Vector3.h"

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

/// True when every component is a finite number (a pinch whose fingers lift can send NaN).
inline bool Finite(Engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace MainScreenContext
