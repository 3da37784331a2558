/*
 * Sound requests all end in AudioPlayer::PlaySound at volume 1 with the kClickInterval gap, while
 * music goes through the player's separate music calls.
 */
#include "core/util/SoundController.h"

#include "core/util/AudioPlayer.h"

void SoundController::PlayClickSound() { Nimbra::Utils::AudioPlayer::PlaySound(clickClip, 1.0f, kClickInterval); }

void SoundController::PlayOtherSound(const Engine::AudioClipPtr& clip) {
  Nimbra::Utils::AudioPlayer::PlaySound(clip, 1.0f, kClickInterval);
}

void SoundController::PlayEffect(SoundEffect effect) {
  // The enumerator's value is the index, so one added after Refusal would fall outside the array
  // unless kSoundEffectCount follows it.
  const Engine::AudioClipPtr& clip = effectClips[static_cast<std::size_t>(effect)];
  PlayOtherSound(clip ? clip : clickClip);
}

void PlaySoundEffect(SoundEffect effect) {
  if (SoundController* sound = SoundController::instance()) sound->PlayEffect(effect);
}

// A negative fadeSeconds also switches at once.
void PlayMusicOnStart::Start() {
  if (fadeSeconds > 0.0f)
    Nimbra::Utils::AudioPlayer::FadeToMusic(clip, 1.0f, fadeSeconds);
  else
    Nimbra::Utils::AudioPlayer::PlayMusic(clip, 1.0f, true);
}

void PlayMusicOnStart::OnApplicationFocus(bool) { Nimbra::Utils::AudioPlayer::ResumeMusic(); }
