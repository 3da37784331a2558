#pragma once
// The creator screen's rewards in one call: the parachute gift and the suits panel, built in
// the screen's ad panel layer (the suits panel under the notices, so "no video yet" shows over
// it) and entered in the creator's registry.
#include "ads/screen/AdsPanels.h"

class DUAdsController;
class PlayerCreatorScene;

namespace Nimbra::Ads::RewardsKit {

/// Builds the parachute and the suits panel; controller asks for their videos (also made the
/// panels' reward controller); registry gets suitAdsPanel and parachuteAdsSuccessTipsPanel.
void BuildCreatorRewards(AdsPanels* panels, DUAdsController* controller, PlayerCreatorScene* registry);

}  // namespace Nimbra::Ads::RewardsKit
