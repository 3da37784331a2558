#pragma once
// What the working screens (the creator and the main screen) need started before they are
// built: the save file read and the adverts started. On the way through the splash, start-up
// and the splash have done both; a screen opened without it (from the command line with
// --scene, by a script's load-scene while the splash is still starting, in a test or a
// benchmark) gets them here, once, before its builder runs.
#include <string>

#include "engine/scene/SceneManager.h"

namespace Tinselle {

/// Reads the save file and starts the adverts, each unless already done (idempotent).
void EnsureStarted();

/// Registers a working screen whose builder runs after EnsureStarted().
void RegisterWorkingScreen(const std::string& name, Engine::SceneManager::Builder build);

}  // namespace Tinselle
