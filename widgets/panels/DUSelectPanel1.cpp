/*
 * Turns the two buttons, where set, into a true or false answer through PanelAnswer, followed by
 * Close.
 */
#include "widgets/panels/DUSelectPanel1.h"

#include "widgets/panels/PanelAnswer.h"

void DUSelectPanel1::Start() {
  if (auto* b = affirmBtn.Get()) b->onClick.AddListener(this, [this] { AffirmClick(); });
  if (auto* b = cancelBtn.Get()) b->onClick.AddListener(this, [this] { CancelClick(); });
}

void DUSelectPanel1::AffirmClick() {
  PanelAnswer::Send(caller, true);
  // Runs even when Send found nobody to answer, so a missing caller cannot keep the panel open.
  Close();
}

void DUSelectPanel1::CancelClick() {
  PanelAnswer::Send(caller, false);
  Close();
}
