#pragma once
// ChangeClothesPanel: the creator's reward controller, on the clothes panel. The screen's
// builder hands it to the item lists, hair colours, hair styles, the random button and the
// suits, which ask it for a rewarded video on their own behalf; a granted reward unlocks them
// (see DUAdsController). Its two refresh operations are bound to controls of the panel.
#include "ads/listeners/DUAdsController.h"

class ChangeClothesPanel : public DUAdsController {
 public:
  /// Broadcasts "UpdateColor".
  void UpdateColor();
  /// Broadcasts "UpdateToggle".
  void UpdateToggle();
};
