#include "game/scenes/SceneAudio.h"

#include "core/util/SoundController.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"
#include "game/GameInfo.h"
#include "navigation/settings/DUSettingPanel.h"

namespace Tinselle {

void AddSceneAudio(bool music) {
  Engine::SceneObject* audio = Engine::SceneObject::Create("SoundController");
  // The mute states go first, so the music never starts audible when the player muted it.
  audio->AddComponent<DUStartSound>();
  audio->AddComponent<SoundController>()->clickClip = Engine::AudioClip::Load(MediaPath("click.wav"));
  if (music) audio->AddComponent<PlayMusicOnStart>()->clip = Engine::AudioClip::Load(MediaPath("music-loop.wav"));
}

}  // namespace Tinselle
