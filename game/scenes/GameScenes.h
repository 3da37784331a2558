#pragma once
// The game's own scenes, each built in code by one file of this folder.

namespace Tinselle {

/// The first scene of the game: the video splash.
inline constexpr const char* kVideoSplashScene = "VideoSplash";
/// The title scene with the start button.
inline constexpr const char* kTitleScene = "Splash";
/// The character creator.
inline constexpr const char* kCreatorScene = "PlayerCreator";
/// The main composition screen.
inline constexpr const char* kMainScene = "Main";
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
