#include "rewards/gifts/RewardsKit.h"

#include "ads/listeners/DUAdsController.h"
#include "ads/listeners/DUAdsTipsPanel.h"
#include "ads/locks/DUAdsSuccessTipsPanel.h"
#include "core/app/Log.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "rewards/gifts/ParachuteKit.h"
#include "rewards/suits/DUSuitPanel.h"
#include "rewards/suits/SuitKit.h"

namespace Nimbra::Ads::RewardsKit {

void BuildCreatorRewards(AdsPanels* panels, DUAdsController* controller, PlayerCreatorScene* registry) {
  if (!panels) {
    Log::Error("The creator's rewards need its ad panels; build them first");
    return;
  }
  ParachuteKit::Build(panels, controller);
  DUSuitPanel* suits = SuitKit::Build(panels->GetTransform(), controller);
  // Drawn above the creator and the parachute, below the gift and the notices.
  if (suits) suits->GetTransform()->SetSiblingIndex(1);
  // The "no video yet" notice may answer a tap in any of these panels: it goes on top.
  if (DUAdsTipsPanel* tips = panels->adsTipsPanel.Get()) tips->GetTransform()->SetAsLastSibling();
  if (!registry) return;
  if (suits) registry->suitAdsPanel = suits->GetSceneObject();
  if (DUAdsSuccessTipsPanel* gift = panels->parachuteSuccessTipsPanel.Get())
    registry->parachuteAdsSuccessTipsPanel = gift->GetSceneObject();
}

}  // namespace Nimbra::Ads::RewardsKit
