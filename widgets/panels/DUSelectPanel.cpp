/*
 * Connects whichever of the two buttons are set to handlers that pass true or false to PanelAnswer
 * and then close.
 */
#include "widgets/panels/DUSelectPanel.h"

#include "widgets/panels/PanelAnswer.h"

void DUSelectPanel::Start() {
  if (auto* b = affirmBtn.Get()) b->onClick.AddListener(this, [this] { AffirmClick(); });
  if (auto* b = cancelBtn.Get()) b->onClick.AddListener(this, [this] { CancelClick(); });
}

void DUSelectPanel::AffirmClick() {
  PanelAnswer::Send(caller, true);
  // Comes after the asker's handler, so a handler that shows this same panel again has it closed.
  Close();
}

void DUSelectPanel::CancelClick() {
  PanelAnswer::Send(caller, false);
  Close();
}
