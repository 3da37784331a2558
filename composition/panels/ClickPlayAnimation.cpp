/*
 * Answers a button press by restarting the object's animation and playing its audio clip; the mute
 * flag is read on each click, so a changed setting counts from the next press.
 */
#include "composition/panels/ClickPlayAnimation.h"

#include "core/prefs/Prefs.h"
#include "core/util/AudioPlayer.h"
#include "core/util/SoundController.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"

void ClickPlayAnimation::Start() {
  if (!GetComponent<Engine::AudioSource>()) return;
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener(this, [this] { OnClick(); });
}

void ClickPlayAnimation::OnClick() {
  auto* audio = GetComponent<Engine::AudioSource>();
  if (!audio || Nimbra::Utils::Prefs::GetBool(kSceneSoundKey, false)) return;
  if (auto* animation = GetComponent<Engine::Animation>()) {
    // Stop comes first so that a press during a running animation starts it over.
    animation->Stop();
    animation->Play();
  }
  // Through the audio player, so a fast double press sounds once, like every other tap.
  Nimbra::Utils::AudioPlayer::PlaySound(audio, audio->Clip(), 1.0f, SoundController::kClickInterval);
}
