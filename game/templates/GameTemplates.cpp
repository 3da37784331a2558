/*
 * Passes one call on to the loading, settings, rating and new-game panel registrations, keeping no
 * state of its own.
 */
#include "game/templates/GameTemplates.h"

#include "game/templates/LoadingPanelTemplate.h"
#include "game/templates/NewGamePanelTemplate.h"
#include "game/templates/SettingPanelTemplate.h"

namespace Tinselle {

void RegisterGameTemplates() {
  RegisterLoadingPanelTemplate();
  RegisterSettingPanelTemplate();
  RegisterRatingPanelTemplate();
  RegisterNewGamePanelTemplates();
}

}  // namespace Tinselle
