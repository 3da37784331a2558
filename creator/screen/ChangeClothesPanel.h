#pragma once
// ChangeClothesPanel: the creator's reward controller, on the clothes panel. Item lists, hair
// colours, hair styles, the random button and the suits make themselves its waiting caller
// and ask for a rewarded video; a granted reward unlocks them (see DUAdsController). Its two
// refresh operations are bound to controls of the panel.
#include "ads/listeners/DUAdsController.h"

class ChangeClothesPanel : public DUAdsController {
 public:
  /// Broadcasts "UpdateColor".
  void UpdateColor();
  /// Broadcasts "UpdateToggle".
  void UpdateToggle();

  /// The creator scene's controller, or null.
  static ChangeClothesPanel* Current();
};
