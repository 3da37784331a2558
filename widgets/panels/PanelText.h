#pragma once
// The one place the notice panels turn a localisation key into the text they show.
#include <string>

#include "engine/ui/Text.h"

namespace PanelText {

/// Points the localisation binding on tips' object at key (adding a binding bound to the
/// game's table when the object has none) and refreshes it, so tips shows that key's text in
/// the current language and follows later language changes. A key the table lacks is logged.
void ShowKey(Engine::Text* tips, const std::string& key);

}  // namespace PanelText
