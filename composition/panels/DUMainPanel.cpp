#include "composition/panels/DUMainPanel.h"

void DUMainPanel::Show() {
  if (isShow) return;
  slide_.AnchorY(view.Get(), kViewShownY);
  slide_.AnchorY(toggle.Get(), kToggleShownY);
  slide_.AnchorY(showBtn.Get(), kShowBtnShownY);
  slide_.AnchorY(activeToggle.Get(), kActiveToggleShownY);
  isShow = true;
}

void DUMainPanel::Hide() {
  if (!isShow) return;
  slide_.AnchorY(view.Get(), kViewHiddenY);
  slide_.AnchorY(toggle.Get(), kToggleHiddenY);
  slide_.AnchorY(showBtn.Get(), kShowBtnHiddenY);
  slide_.AnchorY(activeToggle.Get(), kActiveToggleHiddenY);
  isShow = false;
}
