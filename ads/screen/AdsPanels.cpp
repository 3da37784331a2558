/*
 * Reads single panels out of a screen's set through static functions rather than methods, so a
 * caller may pass a null set and test one result: null means no set or no such panel in it.
 */
#include "ads/screen/AdsPanels.h"

#include "ads/listeners/DUAdsTipsPanel.h"
#include "ads/locks/DUAdsSuccessTipsPanel.h"
#include "ads/screen/VideoQuestion.h"

namespace Nimbra::Ads {

DUAdsTipsPanel* AdsPanels::TipsPanelOf(const AdsPanels* panels) {
  return panels ? panels->adsTipsPanel.Get() : nullptr;
}

DUAdsSuccessTipsPanel* AdsPanels::SuccessPanelOf(const AdsPanels* panels) {
  return panels ? panels->adsSuccessTipsPanel.Get() : nullptr;
}

DUAdsSuccessTipsPanel* AdsPanels::ParachuteSuccessPanelOf(const AdsPanels* panels) {
  return panels ? panels->parachuteSuccessTipsPanel.Get() : nullptr;
}

VideoQuestion* AdsPanels::QuestionOf(const AdsPanels* panels) { return panels ? panels->videoQuestion.Get() : nullptr; }

}  // namespace Nimbra::Ads
