/*
 * Carries character codes between the roster and the player's share sheet or clipboard. Copying
 * asks the code callback for a text and shares it; pasting runs Read, then the ad lock, then Add,
 * which saves the character before listing it. When a video is due, the text waits in waiting_ and
 * AdsUnLock finishes the paste with a fresh reading.
 */
#include "creator/codes/CodeButtons.h"

#include "ads/listeners/InterstitialAdsController.h"
#include "core/util/SoundController.h"
#include "creator/codes/CodeImport.h"
#include "creator/roster/DUCreatPlayerScrollView.h"
#include "creator/roster/RosterHooks.h"
#include "engine/app/Clipboard.h"
#include "engine/sdk/NativeShare.h"
#include "engine/ui/Button.h"

namespace {

void Tell(const Engine::Ref<Nimbra::UI::PathNotice>& notice, const char* key) {
  if (Nimbra::UI::PathNotice* n = notice.Get()) n->Show(key);
}

}  // namespace

void CopyCodeButton::Start() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener(this, [this] { OnClick(); });
}

void CopyCodeButton::OnClick() {
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
  // Calling an empty std::function would throw, so an unset callback counts as no character: the
  // click ends here without a notice.
  const std::optional<std::string> text = code ? code() : std::nullopt;
  if (!text) return;
  Engine::NativeShare::ShareText(*text);
  Tell(notice, "CodeCopied");
}

void PasteCodeButton::Start() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener(this, [this] { OnClick(); });
}

bool PasteCodeButton::AdsLock() const {
  const DUCreatPlayerButton* create = createButton.Get();
  return create && create->AdsLock();
}

void PasteCodeButton::OnClick() {
  const CharacterCode::Reading reading = CharacterCode::Read(Engine::Clipboard::GetText());
  // A refused code stops before the ad lock, so no video is played for a text that cannot be
  // added.
  if (!reading.Ok()) {
    PlaySoundEffect(SoundEffect::Refusal);
    Tell(notice, reading.NoticeKey());
    return;
  }
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
  if (AdsLock()) {
    if (DUAdsController* controller = RosterHooks::adsController.Get()) {
      waiting_ = Engine::Clipboard::GetText();
      controller->WatchVideoAdsFor(this);
      return;
    }
  }
  Add(reading);
}

void PasteCodeButton::AdsUnLock() {
  // Read again: the unlocks may have changed while the video played.
  const CharacterCode::Reading reading = CharacterCode::Read(waiting_);
  waiting_.clear();
  if (reading.Ok()) Add(reading);
}

void PasteCodeButton::Add(const CharacterCode::Reading& reading) {
  const std::optional<std::string> id = CharacterCode::AddCharacter(reading.look, standAt);
  // The roster entry and the success notice wait for an ID, which comes back only once the
  // character is saved.
  if (!id) {
    PlaySoundEffect(SoundEffect::Refusal);
    Tell(notice, "CodeDamaged");
    return;
  }
  if (DUCreatPlayerScrollView* list = roster.Get()) list->AddEntry(*id);
  PlaySoundEffect(SoundEffect::GiftOpened);
  Tell(notice, reading.NoticeKey());
}
