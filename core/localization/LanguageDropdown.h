#pragma once
// LanguageDropdown: lets the player choose the language from a dropdown whose options match
// `languages` one to one. At its first frame it selects the current language (adding it as a
// last option, named by its member name, when the list lacks it); choosing an option sets the
// language, which the asset ignores when it has no table for it.
#include <memory>
#include <vector>

#include "core/localization/Localization.h"
#include "engine/scene/Component.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventHandlers.h"

namespace Corvane {

class LanguageDropdown : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  std::shared_ptr<Localization> localization;
  /// The dropdown on the same object (found at the first frame when unset).
  Engine::Ref<Engine::Dropdown> dropdown;
  /// The dropdown's option list, remembered on a click.
  Engine::Ref<Engine::SceneObject> list;
  /// One language per option, in option order.
  std::vector<Engine::SystemLanguage> languages;

  void OnPointerClick(Engine::PointerEventData& e) override;

 protected:
  void Start() override;

 private:
  void OnValueChanged(int index);
};

}  // namespace Corvane
