#pragma once
// DUSettingPanel: the settings panel of the main screen (and the title). Two switches mute the
// sound effects and the music (on = muted, stored as "sceneSound" and "sceneMusic"), a
// drop-down chooses the language (every visible text follows at once), and two buttons open
// the terms of service and the privacy policy. Any click on the panel plays the click sound.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/localization/Localization.h"
#include "engine/anim/Animation.h"
#include "engine/app/SystemLanguage.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Toggle.h"
#include "widgets/panels/DUBasePanel.h"

class DUSettingPanel : public DUBasePanel, public Engine::IPointerClickHandler {
 public:
  static constexpr const char* kSoundKey = "sceneSound";
  static constexpr const char* kMusicKey = "sceneMusic";
  static constexpr const char* kToggleOnClip = "ToggleOn";
  static constexpr const char* kToggleOffClip = "ToggleOff";

  /// On = muted. Each carries an Animation with the clips "ToggleOn" and "ToggleOff".
  Engine::Ref<Engine::Toggle> soundToggle, musicToggle;
  Engine::Ref<Engine::Dropdown> dropdown;
  std::shared_ptr<Corvane::Localization> localization;
  /// One language per drop-down entry, in entry order.
  std::vector<Engine::SystemLanguage> languages;
  Engine::Ref<Engine::Button> termBut, privacyBut;
  std::string termAndroidURL, privacyButAndroidURL;
  /// What the switches and the language list do to offer an interstitial (a test hands in a
  /// counter). Empty: Nimbra::Navigation::OfferInterstitial.
  std::function<void()> offerInterstitial;

  void SoundToggleClick(bool isOn);
  void MusicToggleClick(bool isOn);
  void DropDownOnValueChange(int index);
  void TermOfService();
  void PrivacyPolicy();

  void OnPointerClick(Engine::PointerEventData& e) override;

 protected:
  void Start() override;

 private:
  static void PlaySwitch(Engine::Toggle* toggle, bool isOn);
  void OfferInterstitial() const;
};

/// Restores the stored mute states when enabled, so music stays off from the first scene on.
class DUStartSound : public Engine::Behaviour {
 protected:
  void OnEnable() override;
};
