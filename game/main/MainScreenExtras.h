#pragma once
// What the main composition screen has beyond its own parts: a redo button beside the undo
// button, a help button with the keyboard-shortcut overlay, and the desktop shortcuts for the
// selected placed object (delete, duplicate, nudge, scale, turn, flip, deselect) and for undo
// and redo. Built by the main scene's builder after its own parts.
#include "engine/scene/RectTransform.h"
#include "widgets/kit/ButtonRow.h"

class MainScene;
class DUMainCanvas;

namespace Tinselle::Extras {

/// Adds the extras to the built main screen (canvas: the screen canvas; bar: its top bar, whose
/// buttons topRow lays out after the extras have added theirs).
void BuildMainScreenExtras(MainScene& scene, Engine::RectTransform* canvas, DUMainCanvas* bar,
                           Nimbra::UI::Kit::ButtonRow& topRow);

}  // namespace Tinselle::Extras
