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
/// The off-scene list of the main screen's placed objects, preloaded on the way there.
inline constexpr const char* kMainObjectList = "objectDictionary";

/// Registers every scene of the game with the scene manager (one line per screen), and the
/// templates they share.
void RegisterGameScenes();

void RegisterSplashVideoScene();
void RegisterSplashScene();
/// The script checks "expect-pref" and "expect-text".
void RegisterFlowScriptCommands();
/// The script steps "hold-save-lock", "release-save-lock" and "expect-saved-objects".
void RegisterStoreScriptCommands();

}  // namespace Tinselle
