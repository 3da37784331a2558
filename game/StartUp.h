#pragma once
// What the game's screens need started before they are built: the save file read and the
// adverts started. On the way through the splash, start-up and the splash do both; a screen
// opened without it from the command line (--scene) gets them from EnsureStarted(), once. The
// creator asks for them too: a script can open it while the splash is still starting the
// adverts, which its videos need.
#include <string_view>

namespace Tinselle {

/// Reads the save file and starts the adverts, each unless already done (idempotent).
void EnsureStarted();

/// True for a screen of the game that can open without the splash before it (title, creator,
/// main screen); false for the splash itself and for the engine's showcase scenes.
bool OpensWithoutTheSplash(std::string_view scene);

}  // namespace Tinselle
