/*
 * Maps dropdown rows to languages by their position in `languages`: Start turns the current
 * language into a selected row, and OnValueChanged turns a chosen row back into a language for the
 * asset.
 */
#include "core/localization/LanguageDropdown.h"

#include <algorithm>
#include <string>

#include "core/app/Log.h"

namespace Corvane {

void LanguageDropdown::Start() {
  if (!dropdown) dropdown = GetComponent<Engine::Dropdown>();
  Engine::Dropdown* control = dropdown.Get();
  if (!control || !localization) {
    Nimbra::Log::Warning("LanguageDropdown: no dropdown or no localization asset; the language cannot be chosen");
    return;
  }
  control->onValueChanged.AddListener(this, [this](int index) { OnValueChanged(index); });
  const Engine::SystemLanguage current = localization->currentLanguage();
  auto it = std::find(languages.begin(), languages.end(), current);
  if (it != languages.end()) {
    // Set silently because the listener is already attached: a notification could overwrite a
    // stored language that has no table with the fallback shown here.
    control->SetValueWithoutNotify(static_cast<int>(it - languages.begin()));
  } else {
    // List and options grow together, keeping positions equal: with two languages, the added one
    // becomes row 2.
    languages.push_back(current);
    control->AddOptions(std::vector<std::string>{std::string(Engine::SystemLanguageName(current))});
    control->SetValueWithoutNotify(static_cast<int>(languages.size()) - 1);
  }
}

void LanguageDropdown::OnValueChanged(int index) {
  if (!localization || index < 0 || static_cast<size_t>(index) >= languages.size()) return;
  localization->SetCurrentLanguage(languages[static_cast<size_t>(index)]);
}

void LanguageDropdown::OnPointerClick(Engine::PointerEventData&) {
  if (auto* control = dropdown.Get()) list = control->ListObject();
}

}  // namespace Corvane
