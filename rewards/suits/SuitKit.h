#pragma once
// Builds the creator's suit panel in the game's look: a card with the title, a scrolling list
// with one entry per suit of the catalogue (name, the six pieces, the video indicator, the
// watch and use buttons) and the close button. The panel starts hidden; the creator's suits
// button opens it (DUSuitPanel::Open).
#include <vector>

#include "engine/scene/Transform.h"
#include "rewards/suits/SuitCatalogue.h"

class DUAdsController;
class DUSuitPanel;

namespace Nimbra::Ads::SuitKit {

/// Entry height and gap in the list (design units).
inline constexpr float kEntryHeight = 430.0f;
inline constexpr float kEntryGap = 24.0f;

/// The panel with the given suits under parent; controller asks for their videos.
DUSuitPanel* Build(Engine::Transform* parent, DUAdsController* controller, const std::vector<SuitData>& suits);
/// The same with the game's suit catalogue.
DUSuitPanel* Build(Engine::Transform* parent, DUAdsController* controller);

}  // namespace Nimbra::Ads::SuitKit
