#pragma once
// What a screen needs started before it opens, when it opens on its own: from the command line
// (--scene), in a test or a benchmark. On the way through the splash, start-up and the splash
// have done all of it already.
#include <string_view>

namespace Tinselle {

/// Reads the save file and starts the adverts, each unless already done (idempotent).
void EnsureStarted();

/// True for a screen of the game that can open without the splash before it (title, creator,
/// main screen); false for the splash itself and for the engine's showcase scenes.
bool OpensWithoutTheSplash(std::string_view scene);

}  // namespace Tinselle
