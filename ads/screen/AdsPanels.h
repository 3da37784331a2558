#pragma once
// AdsPanels: one screen's ad panels. Each editing screen builds its own with AdsPanelKit::Build
// and its builder hands them to the screen's reward controller (DUAdsController::panels) and to
// whatever else shows them; nothing looks them up, so a caller always gets its own screen's.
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

  /// The panels' parts, null-safe: each is null when panels is null or lacks it.
  static DUAdsTipsPanel* TipsPanelOf(const AdsPanels* panels);
  static DUAdsSuccessTipsPanel* SuccessPanelOf(const AdsPanels* panels);
  static DUAdsSuccessTipsPanel* ParachuteSuccessPanelOf(const AdsPanels* panels);
  static VideoQuestion* QuestionOf(const AdsPanels* panels);
};

}  // namespace Nimbra::Ads
