#pragma once
// LocalizationEvent: binds one text key to the text element on its object. While enabled it is
// registered with its Localization asset, which refreshes it when the language changes; a
// refresh delivers the text through onUpdateString and applies the key's font. A key the table
// does not have leaves the element's text as it was.
#include <memory>
#include <string>

#include "core/localization/Localization.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Text.h"

namespace Corvane {

class LocalizationEvent : public Engine::Behaviour {
 public:
  /// Raised with the text on every successful refresh (wired to the text element's setter).
  Engine::Event<const std::string&> onUpdateString;
  /// The last text delivered.
  std::string previewString;

  const std::shared_ptr<Localization>& localization() const { return _localization; }
  /// Moves the registration to the new asset (if different) and refreshes.
  void SetLocalization(std::shared_ptr<Localization> value);
  const std::string& key() const { return _key; }
  /// Stores a different key and refreshes.
  void SetKey(const std::string& value);

  /// Looks the key up again and delivers the text and font.
  void Refresh();
  /// Called by the asset when the language changed.
  void OnChangeLanguage(Engine::SystemLanguage language);

  /// The plain text element found on the object, if any.
  Engine::Text* txt() const { return txt_.Get(); }
  /// A second text element to receive the rich font (the same toolkit text type here).
  Engine::Ref<Engine::Text> richText;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Localization> _localization;
  /// Finds the text element and wires it to onUpdateString, once (on Awake or a first refresh).
  void BindText();
  std::string _key;
  Engine::Ref<Engine::Text> txt_;
  bool bound_ = false;
};

}  // namespace Corvane
