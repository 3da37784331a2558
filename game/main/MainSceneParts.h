#pragma once
// The screen canvas of the "Main" scene, built in parts: top bar, bin, catalogue panel,
// question panel and capture view.
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"

class MainScene;
class DUMainCanvas;

namespace Tinselle::Main {

struct Parts {
  DUMainCanvas* bar = nullptr;
};

/// Builds everything on the screen canvas and wires it into scene.
Parts BuildScreen(MainScene& scene, Engine::RectTransform* canvas, const Engine::SpritePtr& emptyFrame);

}  // namespace Tinselle::Main
