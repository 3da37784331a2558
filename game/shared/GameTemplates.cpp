/*
 * Groups the shared panels' registrations in one call; no panel is built here, as the builders run
 * only later.
 */
#include "game/shared/GameTemplates.h"

#include "game/shared/LoadingPanelTemplate.h"
#include "game/shared/NewGamePanelTemplate.h"
#include "game/shared/SettingPanelTemplate.h"

namespace Tinselle {

void RegisterGameTemplates() {
  RegisterLoadingPanelTemplate();
  RegisterSettingPanelTemplate();
  RegisterRatingPanelTemplate();
  RegisterNewGamePanelTemplates();
}

}  // namespace Tinselle
