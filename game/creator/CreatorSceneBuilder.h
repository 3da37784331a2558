#pragma once
// The character creator screen, "PlayerCreator".
#include "core/app/SceneNames.h"

namespace Tinselle {

inline constexpr const char* kPlayerCreatorScene = Nimbra::SceneNames::kPlayerCreator;

/// Registers the creator scene (and the templates it is built from).
void RegisterPlayerCreatorScene();

}  // namespace Tinselle
