#pragma once
// AdsPanels: where the ad code finds the current screen's ad panels without knowing the
// screens. Each editing screen builds its panels with AdsPanelKit::Build, which puts this
// component on them and registers it for its screen. Lookups take the creator screen's panels
// while that screen exists, else the main screen's; a destroyed screen's entry reads as none.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class DUAdsTipsPanel;
class DUAdsSuccessTipsPanel;

namespace Nimbra::Ads {
class VideoQuestion;
}

namespace Nimbra::Ads {

enum class AdsScreen { Main, Creator };

class AdsPanels : public Engine::Behaviour {
 public:
  AdsScreen screen = AdsScreen::Main;
  /// The notice shown when no video is ready.
  Engine::Ref<DUAdsTipsPanel> adsTipsPanel;
  /// The panel presenting an unlocked item.
  Engine::Ref<DUAdsSuccessTipsPanel> adsSuccessTipsPanel;
  /// The panel presenting the parachute gift's items, one after another (set by the gift kit).
  Engine::Ref<DUAdsSuccessTipsPanel> parachuteSuccessTipsPanel;
  /// The question asked before a rewarded video unlocks a tapped item.
  Engine::Ref<VideoQuestion> videoQuestion;

  /// Makes panels the entry of its screen (replacing an older one).
  static void Register(AdsPanels* panels);
  /// The creator screen's panels while that screen exists, else the main screen's, else null.
  static AdsPanels* Current();
  /// The panels of one screen, or null.
  static AdsPanels* Of(AdsScreen screen);
  static DUAdsTipsPanel* TipsPanel();
  static DUAdsSuccessTipsPanel* SuccessPanel();
  static DUAdsSuccessTipsPanel* ParachuteSuccessPanel();
  static VideoQuestion* Question();

 protected:
  void Awake() override;
};

}  // namespace Nimbra::Ads
