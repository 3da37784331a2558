/*
 * Turns the panel's two buttons into a true or false answer for caller, sent before the panel
 * closes; a missing button is skipped.
 */
#include "creator/panels/DUSelectPanel.h"

#include "creator/panels/PanelAnswer.h"

void DUSelectPanel::Start() {
  if (auto* b = affirmBtn.Get()) b->onClick.AddListener(this, [this] { AffirmClick(); });
  if (auto* b = cancelBtn.Get()) b->onClick.AddListener(this, [this] { CancelClick(); });
}

void DUSelectPanel::AffirmClick() {
  PanelAnswer::Send(caller, true);
  Close();
}

void DUSelectPanel::CancelClick() {
  PanelAnswer::Send(caller, false);
  Close();
}
