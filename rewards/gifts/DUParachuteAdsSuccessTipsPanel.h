#pragma once
// DUParachuteAdsSuccessTipsPanel: the success panel of a parachute gift. It presents the gift
// items one by one; its use and close buttons answer the gift panel (the panel's call object)
// as a question: use puts the item on, close skips it.
#include "ads/locks/DUAdsSuccessTipsPanel.h"

class DUParachuteAdsSuccessTipsPanel : public DUAdsSuccessTipsPanel {
 public:
  /// Use: hides the contents and the celebration, then the gift panel's AffirmBtnOnClick.
  void OnClick() override;
  /// Close: the same, then the gift panel's CancelBtnOnClick.
  void OnDeletClick() override;

 private:
  void Answer(bool affirm);
};
