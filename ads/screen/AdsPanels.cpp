#include "ads/screen/AdsPanels.h"

#include "ads/listeners/DUAdsTipsPanel.h"
#include "ads/locks/DUAdsSuccessTipsPanel.h"
#include "ads/screen/VideoQuestion.h"

namespace Nimbra::Ads {
namespace {

Engine::Ref<AdsPanels>& Entry(AdsScreen screen) {
  static Engine::Ref<AdsPanels> main, creator;
  return screen == AdsScreen::Creator ? creator : main;
}

}  // namespace

void AdsPanels::Register(AdsPanels* panels) {
  if (panels) Entry(panels->screen) = panels;
}

void AdsPanels::Awake() { Register(this); }

AdsPanels* AdsPanels::Of(AdsScreen screen) { return Entry(screen).Get(); }

AdsPanels* AdsPanels::Current() {
  if (AdsPanels* creator = Of(AdsScreen::Creator)) return creator;
  return Of(AdsScreen::Main);
}

DUAdsTipsPanel* AdsPanels::TipsPanel() {
  AdsPanels* panels = Current();
  return panels ? panels->adsTipsPanel.Get() : nullptr;
}

DUAdsSuccessTipsPanel* AdsPanels::SuccessPanel() {
  AdsPanels* panels = Current();
  return panels ? panels->adsSuccessTipsPanel.Get() : nullptr;
}

DUAdsSuccessTipsPanel* AdsPanels::ParachuteSuccessPanel() {
  AdsPanels* panels = Current();
  return panels ? panels->parachuteSuccessTipsPanel.Get() : nullptr;
}

VideoQuestion* AdsPanels::Question() {
  AdsPanels* panels = Current();
  return panels ? panels->videoQuestion.Get() : nullptr;
}

}  // namespace Nimbra::Ads
