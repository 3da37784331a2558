#pragma once
// SoundController: the scene's click sound. Buttons, toggles, list items and panels call
// SoundController::instance()->PlayClickSound(); repeats within 0.1 s are dropped.
#include "core/singletons/SceneSingleton.h"
#include "engine/audio/AudioClip.h"

class SoundController : public Nimbra::Utils::SceneSingleton<SoundController> {
 public:
  static constexpr float kClickInterval = 0.1f;
  Engine::AudioClipPtr clickClip;

  /// Plays clickClip at full volume (throttled).
  void PlayClickSound();
  /// Plays clip the same way.
  void PlayOtherSound(const Engine::AudioClipPtr& clip);
};

/// Plays its clip as looping music when the scene starts, and resumes the music whenever the
/// application gains or loses focus. (The engine's audio module reports no device changes; a
/// reopened device restarts its channels itself.)
class PlayMusicOnStart : public Engine::Behaviour {
 public:
  Engine::AudioClipPtr clip;

 protected:
  void Start() override;
  void OnApplicationFocus(bool focused) override;
};
