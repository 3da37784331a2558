#pragma once
// What the creator screen has beyond its own parts: a redo button beside the undo button, the
// "save as picture" button (the character alone as a transparent PNG in the album "People",
// with a notice saying where), a help button with the keyboard-shortcut overlay, the undo,
// redo and help keys, and, on the eyebrow picker, a colour-code field with the recent colours.
// Built by the creator scene's builder after its own parts.
#include "engine/scene/RectTransform.h"
#include "widgets/kit/ButtonRow.h"

class PlayerCreatorScene;
class DUPlayerCreatorCanvas;

namespace Tinselle::Extras {

/// The rows of the screen the extras add their buttons to, before the builder lays them out.
struct CreatorRows {
  /// The button row's controller (its undo button).
  DUPlayerCreatorCanvas* controls = nullptr;
  /// The round buttons on the item panel, and the buttons along the top edge.
  Nimbra::UI::Kit::ButtonRow* buttons = nullptr;
  Nimbra::UI::Kit::ButtonRow* top = nullptr;
};

/// Adds the extras (canvas: the screen canvas).
void BuildCreatorScreenExtras(PlayerCreatorScene& registry, Engine::RectTransform* canvas, const CreatorRows& rows);

/// Saves the creator's character as a picture now (what the button does); the notice reports.
void ExportCreatorCharacter();

}  // namespace Tinselle::Extras
