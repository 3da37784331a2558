#pragma once
// What the creator screen has beyond its own parts: a redo button beside the undo button, the
// "save as picture" button (the character alone as a transparent PNG in the album "People",
// with a notice saying where), a help button with the keyboard-shortcut overlay, the undo,
// redo and help keys, and, on the eyebrow picker, a colour-code field with the recent colours.
// Built by the creator scene's builder after its own parts.
#include "engine/scene/RectTransform.h"

class PlayerCreatorScene;
class DUPlayerCreatorCanvas;

namespace Tinselle::Extras {

/// Adds the extras (canvas: the screen canvas; controls: the button row's controller).
void BuildCreatorScreenExtras(PlayerCreatorScene& registry, Engine::RectTransform* canvas,
                              DUPlayerCreatorCanvas* controls);

/// Saves the creator's character as a picture now (what the button does); the notice reports.
void ExportCreatorCharacter();

}  // namespace Tinselle::Extras
