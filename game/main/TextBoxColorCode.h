#pragma once
// The text box's colour palette gains a colour-code field and the recent colours, on a card
// just above the palette's swatches, shown and hidden with the palette. A typed code or a recent
// swatch recolours the text as a palette entry does (saved at once, no undo step, as palette
// colours); palette colours join the recent colours too. Called by the text box template.
#include "engine/scene/RectTransform.h"

class DUBoxInputDraggable;

namespace Tinselle::Extras {

void AddColorCodeToTextBox(DUBoxInputDraggable& box, Engine::RectTransform* palette);

}  // namespace Tinselle::Extras
