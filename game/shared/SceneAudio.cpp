#include "game/shared/SceneAudio.h"

#include <map>
#include <memory>
#include <string>

#include "core/util/SoundController.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"
#include "game/GameInfo.h"
#include "navigation/settings/DUSettingPanel.h"

namespace Tinselle {
namespace {

// Each sound effect is read once per run and kept: every screen plays them.
Engine::AudioClipPtr Clip(const std::string& file) {
  static std::map<std::string, Engine::AudioClipPtr> loaded;
  Engine::AudioClipPtr& clip = loaded[file];
  if (!clip) clip = Engine::AudioClip::Load(MediaPath(file));
  return clip;
}

// A piece of music (megabytes of samples) is kept only while something holds it: the music
// source playing it or a screen about to. So the title's theme goes once the editing screens'
// loop has taken over, and the loop, held by the music source across the change, stays the same
// clip object, which lets it run on when the player moves between the two editing screens.
Engine::AudioClipPtr Music(const std::string& file) {
  static std::map<std::string, std::weak_ptr<Engine::AudioClip>> playing;
  std::weak_ptr<Engine::AudioClip>& held = playing[file];
  Engine::AudioClipPtr clip = held.lock();
  if (!clip) {
    clip = Engine::AudioClip::Load(MediaPath(file));
    held = clip;
  }
  return clip;
}

// The file of each SoundEffect, in the enum's order.
constexpr const char* kEffectFiles[kSoundEffectCount] = {
    "click.wav",  "tab.wav",       "wear.wav", "colour.wav",  "undo.wav",   "redo.wav",
    "unlock.wav", "parachute.wav", "gift.wav", "shutter.wav", "delete.wav", "refusal.wav",
};

}  // namespace

Engine::AudioClipPtr SceneSound(const std::string& file) { return Clip(file); }

void AddSceneAudio(SceneMusic music) { AddSceneAudio(Engine::SceneObject::Create("SoundController"), music); }

void AddSceneAudio(Engine::SceneObject* host, SceneMusic music) {
  // The mute states go first, so the music never starts audible when the player muted it.
  host->AddComponent<DUStartSound>();
  auto* sound = host->AddComponent<SoundController>();
  sound->clickClip = Clip("click.wav");
  for (std::size_t i = 0; i < kSoundEffectCount; ++i) sound->effectClips[i] = Clip(kEffectFiles[i]);
  if (music == SceneMusic::None) return;
  host->AddComponent<PlayMusicOnStart>()->clip =
      Music(music == SceneMusic::Title ? "title-theme.wav" : "editing-loop.wav");
}

}  // namespace Tinselle
