#pragma once
// The audio every screen of the game shares: the click sound (SoundController), the stored
// mute states restored at start (DUStartSound), and, where wanted, the looping music.

namespace Tinselle {

/// Adds a "SoundController" object to the scene being built.
void AddSceneAudio(bool music);

}  // namespace Tinselle
