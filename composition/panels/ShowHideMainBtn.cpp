/*
 * Drives the panel and its arrow together; the arrow and sound still respond when no panel is set.
 */
#include "composition/panels/ShowHideMainBtn.h"

#include "composition/main/MainScene.h"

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
  MainScene::HideSelectedFrame();  // the selected object's frame goes with the panel
  // Raised last, so listeners run after the panel was told to hide.
  onHide.Invoke();
}
