#pragma once
// The screen canvas of the "Main" scene, built in parts: top bar, bin, catalogue panel,
// question panel, capture view and advert panels.
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "widgets/kit/ButtonRow.h"
#include "widgets/kit/GameUi.h"

class MainScene;
class DUMainCanvas;

namespace Tinselle::Main {

struct Parts {
  DUMainCanvas* bar = nullptr;
  /// The top bar's buttons; the builder lays them out after the extras have added theirs.
  Nimbra::UI::Kit::ButtonRow topRow{Nimbra::UI::Kit::kMargin, -Nimbra::UI::Kit::kMargin};
};

/// Builds everything on the screen canvas and wires it into scene.
Parts BuildScreen(MainScene& scene, Engine::RectTransform* canvas, const Engine::SpritePtr& emptyFrame);

}  // namespace Tinselle::Main
