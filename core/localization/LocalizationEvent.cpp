/*
 * Enabling, a new asset, a new key and a language change all end in Refresh, which pulls text and
 * fonts from the asset. Registration follows the enabled state but refreshing does not, so a
 * disabled object still takes new text. BindText must run before the event is raised, or the
 * element's own listener would miss that text.
 */
#include "core/localization/LocalizationEvent.h"

namespace Corvane {

void LocalizationEvent::Awake() { BindText(); }

void LocalizationEvent::BindText() {
  if (bound_) return;
  bound_ = true;
  if (auto* text = GetComponent<Engine::Text>()) {
    txt_ = Engine::Ref<Engine::Text>(text);
    // Without an explicit listener the bound text element shows the string itself.
    onUpdateString.AddListener(this, [this](const std::string& s) {
      if (auto* t = txt_.Get()) t->SetText(s);
    });
  }
}

void LocalizationEvent::OnEnable() {
  if (_localization) {
    _localization->AddLocalizationEvent(this);
    // Catches up on a language change missed while disabled, since OnDisable ended the
    // registration.
    Refresh();
  }
}

void LocalizationEvent::OnDisable() {
  if (_localization) _localization->RemoveLocalizationEvent(this);
}

void LocalizationEvent::SetLocalization(std::shared_ptr<Localization> value) {
  if (value == _localization) return;
  const bool active = IsActiveAndEnabled();
  // Leaves the old asset before the pointer is overwritten; an inactive component registers with
  // the new one in OnEnable.
  if (_localization && active) _localization->RemoveLocalizationEvent(this);
  _localization = std::move(value);
  if (_localization && active) _localization->AddLocalizationEvent(this);
  Refresh();
}

void LocalizationEvent::SetKey(const std::string& value) {
  if (value == _key) return;
  _key = value;
  Refresh();
}

void LocalizationEvent::Refresh() {
  if (!_localization || _key.empty()) return;
  // A text on a panel built hidden shows its string from the start, not only once shown.
  BindText();
  std::string text;
  if (!_localization->GetLocalizedString(_key, text)) return;
  previewString = text;
  onUpdateString.Invoke(previewString);
  if (auto* t = txt_.Get()) {
    // When no font is found, the element keeps its current one.
    if (auto font = _localization->GetLocalizedFont(_key)) t->SetFontPath(*font);
  }
  if (auto* rich = richText.Get()) {
    if (auto font = _localization->GetLocalizedRichFont(_key)) rich->SetFontPath(*font);
  }
}

void LocalizationEvent::OnChangeLanguage(Engine::SystemLanguage) { Refresh(); }

}  // namespace Corvane
