#include "composition/panels/ShowHideMainBtn.h"

void ShowHideMainBtn::Show() {
  show = true;
  if (DUMainPanel* panel = mainPanel.Get()) panel->Show();
  SetArrow(true);
  PlayClickSound();
}

void ShowHideMainBtn::Hide() {
  if (DUMainPanel* panel = mainPanel.Get()) panel->Hide();
  PlayClickSound();
  SetArrow(false);
  onHide.Invoke();
}
