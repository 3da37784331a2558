#pragma once
// Builds the parachute gift on the creator screen in the game's look: the parachute (hidden
// until it drops), its gift panel and the parachute success panel, in the screen's ad panel
// layer (AdsPanelKit::Build first). The pools come from "catalogues/Parachute".
#include <string>
#include <vector>

#include "ads/screen/AdsPanels.h"

class DUAdsController;
class DUParachute;

namespace Nimbra::Ads::ParachuteKit {

/// The pools' category names from "catalogues/Parachute" (empty, logged, when unreadable).
bool LoadPools(std::vector<std::string>& large, std::vector<std::string>& small);

/// Builds the three pieces under panels' layer; controller asks for the gift's video.
DUParachute* Build(AdsPanels* panels, DUAdsController* controller);

}  // namespace Nimbra::Ads::ParachuteKit
