#pragma once
// The character creator screen, "PlayerCreator".
namespace Tinselle {

inline constexpr const char* kPlayerCreatorScene = "PlayerCreator";

/// Registers the creator scene (and the templates it is built from).
void RegisterPlayerCreatorScene();

}  // namespace Tinselle
