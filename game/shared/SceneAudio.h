#pragma once
// The audio every screen of the game shares: the click and the action sounds
// (SoundController), the stored mute states restored at start (DUStartSound), and the
// screen's music: the title theme on the title, one calmer loop on both editing screens, so
// moving between them never restarts it.
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {
class SceneObject;
}

namespace Tinselle {

enum class SceneMusic { None, Title, Editing };

/// Adds a "SoundController" object to the scene being built.
void AddSceneAudio(SceneMusic music);
/// The same components on an object of the scene (a screen's registry).
void AddSceneAudio(Engine::SceneObject* host, SceneMusic music);
/// A built sound file (e.g. "shuffle.wav"), read once per run; null when it is missing.
Engine::AudioClipPtr SceneSound(const std::string& file);

}  // namespace Tinselle
