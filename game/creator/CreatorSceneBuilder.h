#pragma once
// Builds the character creator screen, "PlayerCreator" (Nimbra::SceneNames::kPlayerCreator).
#include "core/app/SceneNames.h"

namespace Tinselle {

/// Registers the creator scene (and the templates it is built from).
void RegisterPlayerCreatorScene();

}  // namespace Tinselle
