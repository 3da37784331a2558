/*
 * Connects the settings controls to the audio player, the stored preferences, the language and the
 * two web pages. Start registers the listeners first, then shows the current states silently and
 * runs both switch handlers once, so picture, player and stored value agree. Later changes take
 * the same handlers. DUStartSound reads the same two keys back into the player when it is enabled.
 */
#include "navigation/settings/DUSettingPanel.h"

#include <algorithm>

#include "core/prefs/Prefs.h"
#include "core/util/AudioPlayer.h"
#include "engine/app/Application.h"
#include "navigation/Services.h"

using Nimbra::Utils::AudioPlayer;
using Nimbra::Utils::Prefs;

void DUSettingPanel::Start() {
  // The controls take their own clicks, so each plays the panel's click sound itself.
  using Nimbra::Navigation::PlayClickSound;
  if (termBut) termBut->onClick.AddListener(this, [this] { PlayClickSound(), TermOfService(); });
  if (privacyBut) privacyBut->onClick.AddListener(this, [this] { PlayClickSound(), PrivacyPolicy(); });
  if (soundToggle)
    soundToggle->onValueChanged.AddListener(this, [this](bool on) { PlayClickSound(), SoundToggleClick(on); });
  if (musicToggle)
    musicToggle->onValueChanged.AddListener(this, [this](bool on) { PlayClickSound(), MusicToggleClick(on); });
  if (dropdown) {
    dropdown->onValueChanged.AddListener(this, [this](int index) { PlayClickSound(), DropDownOnValueChange(index); });
    if (localization) {
      // A current language that is not in the list leaves the drop-down's selection as it is.
      const auto current = std::find(languages.begin(), languages.end(), localization->currentLanguage());
      if (current != languages.end()) dropdown->SetValueWithoutNotify(static_cast<int>(current - languages.begin()));
    }
  }
  // Show the audio player's states, then apply them once (plays the switches, stores both).
  const bool sound = AudioPlayer::muteSound();
  const bool music = AudioPlayer::muteMusic();
  // Set without notice, because the listeners registered above would otherwise play the click
  // sound and run the handlers as if the player had tapped.
  if (soundToggle) soundToggle->SetIsOnWithoutNotify(sound);
  if (musicToggle) musicToggle->SetIsOnWithoutNotify(music);
  SoundToggleClick(sound);
  MusicToggleClick(music);
}

void DUSettingPanel::PlaySwitch(Engine::Toggle* toggle, bool isOn) {
  if (!toggle) return;
  auto* animation = toggle->GetComponent<Engine::Animation>();
  if (!animation) return;
  animation->Stop();
  // On means muted, so a switch that is on plays the "ToggleOff" clip: the picture shows the
  // sound's state, not the toggle's.
  animation->Play(isOn ? kToggleOffClip : kToggleOnClip);
}

void DUSettingPanel::OfferInterstitial() const {
  if (offerInterstitial)
    offerInterstitial();
  else
    Nimbra::Navigation::OfferInterstitial();
}

void DUSettingPanel::SoundToggleClick(bool isOn) {
  OfferInterstitial();
  PlaySwitch(soundToggle.Get(), isOn);
  AudioPlayer::SetMuteSound(isOn);
  Prefs::SetBool(kSoundKey, isOn);
}

void DUSettingPanel::MusicToggleClick(bool isOn) {
  OfferInterstitial();
  PlaySwitch(musicToggle.Get(), isOn);
  AudioPlayer::SetMuteMusic(isOn);
  Prefs::SetBool(kMusicKey, isOn);
}

void DUSettingPanel::DropDownOnValueChange(int index) {
  OfferInterstitial();
  // The index picks from languages, so a drop-down with more entries than that list changes
  // nothing for the extra ones. The interstitial has been offered by then all the same.
  if (!localization || index < 0 || index >= static_cast<int>(languages.size())) return;
  localization->SetCurrentLanguage(languages[static_cast<size_t>(index)]);
}

void DUSettingPanel::TermOfService() { Engine::Application::OpenURL(termAndroidURL); }

void DUSettingPanel::PrivacyPolicy() { Engine::Application::OpenURL(privacyButAndroidURL); }

void DUSettingPanel::OnPointerClick(Engine::PointerEventData&) { Nimbra::Navigation::PlayClickSound(); }

// A key that was never stored reads as false, so both sound and music play on a first run.
void DUStartSound::OnEnable() {
  AudioPlayer::SetMuteMusic(Prefs::GetBool(DUSettingPanel::kMusicKey, false));
  AudioPlayer::SetMuteSound(Prefs::GetBool(DUSettingPanel::kSoundKey, false));
}
