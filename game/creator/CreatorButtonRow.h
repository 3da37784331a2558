#pragma once
// The creator's row of round buttons riding on the item panel: undo and random outfit from
// the left; the panel's show/hide arrow, the suits and, in one place, the draw order or the
// hair colours from the right. The extras add theirs to the row before the builder lays it out.
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "widgets/kit/ButtonRow.h"

class PlayerCreatorScene;
class DUPlayerCreatorCanvas;

namespace Tinselle::CreatorScreen {

struct ButtonRowParts {
  /// "ShowBtn": [0] undo, [1] random, [2] draw order, [3] suits, [4] show/hide, [5] hair colours.
  Engine::RectTransform* row = nullptr;
  Nimbra::UI::Kit::ButtonRow* layout = nullptr;
  DUPlayerCreatorCanvas* controls = nullptr;
  Engine::Button* showHide = nullptr;
  Engine::Button* hairColours = nullptr;
};

/// Builds the row on canvas, its buttons added to layout (laid out later by the builder).
ButtonRowParts BuildButtonRow(Engine::RectTransform* canvas, PlayerCreatorScene& registry,
                              Nimbra::UI::Kit::ButtonRow& layout);

/// A button that is a transparent target over its icon (child 0), so the icon can be tinted on
/// its own (undo, redo, show/hide, reset).
Engine::Button* IconButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                           Engine::Vector2 pos, const std::string& art);

}  // namespace Tinselle::CreatorScreen
