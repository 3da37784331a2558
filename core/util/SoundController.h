#pragma once
// SoundController: the scene's sounds. Buttons, toggles, list items and panels call
// SoundController::instance()->PlayClickSound(); actions that deserve a sound of their own
// (an item put on, a colour chosen, an undo, an unlock, ...) call PlaySoundEffect. Repeats of
// one sound within 0.1 s are dropped. Everything plays on the audio player's sound channel, so
// the sound switch of the settings mutes all of it.
#include <array>
#include <cstddef>

#include "core/singletons/SceneSingleton.h"
#include "engine/audio/AudioClip.h"

/// The actions that sound different from a plain tap.
enum class SoundEffect {
  Tap,
  TabChange,
  ItemWorn,
  ColourChosen,
  Undo,
  Redo,
  Unlock,
  ParachuteArrival,
  GiftOpened,
  Capture,
  Delete,
  Refusal,
};
inline constexpr std::size_t kSoundEffectCount = static_cast<std::size_t>(SoundEffect::Refusal) + 1;

class SoundController : public Nimbra::Utils::SceneSingleton<SoundController> {
 public:
  static constexpr float kClickInterval = 0.1f;
  Engine::AudioClipPtr clickClip;
  /// One clip per SoundEffect (by its value); an empty one falls back to clickClip.
  std::array<Engine::AudioClipPtr, kSoundEffectCount> effectClips;

  /// Plays clickClip at full volume (throttled).
  void PlayClickSound();
  /// Plays clip the same way.
  void PlayOtherSound(const Engine::AudioClipPtr& clip);
  /// Plays the effect's clip the same way (Tap is the click).
  void PlayEffect(SoundEffect effect);
};

/// Plays effect through the open scene's SoundController; nothing in a scene without one.
void PlaySoundEffect(SoundEffect effect);

/// Plays its clip as looping music when the scene starts, fading over from whatever music was
/// playing (the same clip already playing goes on undisturbed), and resumes the music whenever
/// the application gains or loses focus. (The engine's audio module reports no device changes;
/// a reopened device restarts its channels itself.)
class PlayMusicOnStart : public Engine::Behaviour {
 public:
  Engine::AudioClipPtr clip;
  /// Seconds the change of music takes; 0 switches at once.
  float fadeSeconds = 1.5f;

 protected:
  void Start() override;
  void OnApplicationFocus(bool focused) override;
};
