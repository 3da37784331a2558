#pragma once
// The game's own scenes, each built in code by one file of this folder.

namespace Tinselle {

/// Registers every scene of the game with the scene manager (one line per screen).
void RegisterGameScenes();

}  // namespace Tinselle
