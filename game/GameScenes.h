#pragma once
// The game's own scenes, each built in code by the folder of its screen (splash/, creator/, main/).
#include "core/app/SceneNames.h"

namespace Tinselle {

/// The first scene of the game: the video splash.
inline constexpr const char* kVideoSplashScene = Nimbra::SceneNames::kVideoSplash;
/// The title scene with the start button.
inline constexpr const char* kTitleScene = Nimbra::SceneNames::kTitle;
/// The character creator.
inline constexpr const char* kCreatorScene = Nimbra::SceneNames::kPlayerCreator;
/// The main composition screen.
inline constexpr const char* kMainScene = Nimbra::SceneNames::kMain;

/// Registers every scene of the game with the scene manager (one line per screen), and the
/// templates they share.
void RegisterGameScenes();

}  // namespace Tinselle
