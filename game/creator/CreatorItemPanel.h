#pragma once
// The creator's item panel: one tab per catalogue in a scrolling tab row, each tab's recycling
// list of items in the view above it, the colour row and picker the eyebrows and the coloured
// clothes share, and the hair style list's colour strip over the tab row.
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

class PlayerCreatorScene;
class PlayerCreatedScrollViewToggle;

namespace Tinselle::CreatorScreen {

/// The parts of the built panel its neighbours are wired to.
struct ItemPanel {
  /// "ChangeClothesPanel": [0] the view with the lists, [1] the tab row, [2] the hair strip.
  Engine::RectTransform* panel = nullptr;
  Engine::RectTransform* view = nullptr;
  Engine::RectTransform* tabs = nullptr;
  Engine::RectTransform* strip = nullptr;
  /// The colour row over the lists and the picker it opens (under the canvas).
  Engine::SceneObject* swatches = nullptr;
  Engine::SceneObject* picker = nullptr;
  /// The hair tab (the first), whose colour button the button row holds.
  PlayerCreatedScrollViewToggle* hairTab = nullptr;
};

/// Builds the panel on canvas and registers its parts with registry.
ItemPanel BuildItemPanel(Engine::RectTransform* canvas, PlayerCreatorScene& registry);

}  // namespace Tinselle::CreatorScreen
