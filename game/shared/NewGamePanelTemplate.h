#pragma once
// The cross-promotion panels: the built-in one (a page for each of the maker's games, made in
// code) and the downloadable one's template kind "NewGamePanel", whose bundle data names how
// many entries it has; its pictures, links and names come from the remote configuration.
//
// The bundle's template entry:  { "name": "NewGamePanel", "type": "template", "kind":
// "NewGamePanel", "rect": true, "data": { "entries": 3, "titleKey": "MoreGames" } }, and an
// optional sprite asset "Frame" in the same bundle, drawn behind the pages.
#include "engine/scene/SceneObject.h"

namespace Tinselle {

inline constexpr const char* kNewGamePanelKind = "NewGamePanel";

/// Registers the bundle template kind (idempotent).
void RegisterNewGamePanelTemplates();
/// Makes the built-in panel under parent, hidden (scale 0), and returns it.
Engine::SceneObject* CreateBuiltInNewGamePanel(Engine::Transform* parent);

}  // namespace Tinselle
