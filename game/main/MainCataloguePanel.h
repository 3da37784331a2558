#pragma once
// The main screen's catalogue panel along the bottom edge: five tabs (my characters, stickers,
// text boxes, backgrounds, frames) over one page each, the roster with its create-new entry on
// the first, the arrow that slides the panel away and the active toggle above it.
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"

class MainScene;

namespace Tinselle::Main {

/// Builds the panel on canvas and registers its parts with scene (emptyFrame: the frames
/// list's "no frame" picture).
void BuildCataloguePanel(MainScene& scene, Engine::RectTransform* canvas, const Engine::SpritePtr& emptyFrame);

}  // namespace Tinselle::Main
