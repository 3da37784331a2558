#pragma once
// The character-code buttons on the game's screens: "Copy code" in the creator and on each
// roster card, "Paste code" on the roster's create-new entry, and the one notice they share
// on each screen.
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"

class DUCreatPlayerButton;
class DUCreatPlayerScrollView;
class DUShowPeopleItem;

namespace Tinselle::Extras {

/// The creator's copy button, a round button at pos from the top right corner of canvas.
Engine::Button* AddCreatorCopyCode(Engine::RectTransform* canvas, Engine::Vector2 pos);
/// The paste button at the bottom left corner of the roster's create-new entry.
void AddPasteCode(Engine::RectTransform* createNew, DUCreatPlayerScrollView* roster, DUCreatPlayerButton* create);
/// The copy button at the bottom right corner of a roster card.
void AddCardCopyCode(Engine::RectTransform* card, DUShowPeopleItem* item);

}  // namespace Tinselle::Extras
