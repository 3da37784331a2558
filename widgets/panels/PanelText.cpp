/*
 * Shows a localised text by preparing the binding on the text's object, then checks separately
 * that the key exists.
 */
#include "widgets/panels/PanelText.h"

#include "core/app/Log.h"
#include "core/localization/LocalizationEvent.h"

namespace PanelText {

void ShowKey(Engine::Text* tips, const std::string& key) {
  if (!tips) {
    Nimbra::Log::WarningFormat("Panel has no text to show the key {0}", key);
    return;
  }
  auto* binding = tips->GetComponent<Corvane::LocalizationEvent>();
  if (!binding) binding = tips->GetSceneObject()->AddComponent<Corvane::LocalizationEvent>();
  // Done before the key is set, so the refresh has a table to read. A binding that already has a
  // table keeps it.
  if (!binding->localization()) binding->SetLocalization(Corvane::Localization::Default());
  if (binding->key() == key) {
    binding->Refresh();
  } else {
    binding->SetKey(key);  // refreshes
  }
  // The looked-up string is thrown away; the lookup serves only to decide on the warning.
  std::string text;
  if (!binding->localization() || !binding->localization()->GetLocalizedString(key, text))
    Nimbra::Log::WarningFormat("Panel text key not in the localisation table: {0}", key);
}

}  // namespace PanelText
