#pragma once
// The names of the game's scenes, and the preference that remembers the working scene opened
// last, written once for every layer that changes scene, registers one or reads the name.
namespace Nimbra::SceneNames {

/// The first scene of the game: the video splash.
inline constexpr const char* kVideoSplash = "VideoSplash";
/// The title scene with the start button.
inline constexpr const char* kTitle = "Splash";
/// The character creator.
inline constexpr const char* kPlayerCreator = "PlayerCreator";
/// The main composition screen.
inline constexpr const char* kMain = "Main";
/// Preference: the working scene opened last ("Main" or "PlayerCreator").
inline constexpr const char* kLastSceneKey = "LastScene";

}  // namespace Nimbra::SceneNames
