#pragma once
// Who the game is: the facts both binaries report and the cipher keys are derived from.
#include <string>

#include "engine/app/Application.h"

namespace Tinselle {

/// Identifier, version, company and product of the game.
Engine::AppInfo GameAppInfo();
/// Tells the engine who we are and where the installed content is. Call first in main().
void ConfigureApplication();
/// Path of a built media file (sounds, the splash clip) by its name ("click.wav").
std::string MediaPath(const std::string& name);
/// Folder of the video splash clip (frames baked from the art, with their clip.json).
std::string SplashClipPath();

}  // namespace Tinselle
