/*
 * Forwards clips to the shared AudioPlayer: one-shot sounds share full volume and a single repeat
 * interval, while music has its own start and resume calls.
 */
#include "core/util/SoundController.h"

#include "core/util/AudioPlayer.h"

void SoundController::PlayClickSound() { Nimbra::Utils::AudioPlayer::PlaySound(clickClip, 1.0f, kClickInterval); }

void SoundController::PlayOtherSound(const Engine::AudioClipPtr& clip) {
  Nimbra::Utils::AudioPlayer::PlaySound(clip, 1.0f, kClickInterval);
}

void PlayMusicOnStart::Start() { Nimbra::Utils::AudioPlayer::PlayMusic(clip, 1.0f, true); }

void PlayMusicOnStart::OnApplicationFocus(bool) { Nimbra::Utils::AudioPlayer::ResumeMusic(); }
