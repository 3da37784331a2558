#pragma once
// ShowHideMainBtn: the main screen's arrow button; slides the catalogue panel (DUMainPanel)
// and hides the selected object's frame when the panel goes away (then raises onHide).
#include "composition/panels/DUMainPanel.h"
#include "widgets/panels/ShowHideBtn.h"

class ShowHideMainBtn : public ShowHideBtn {
 public:
  Engine::Ref<DUMainPanel> mainPanel;

  /// Marks the panel out, slides it in, turns the arrow back, click sound.
  void Show() override;
  /// Slides the panel out, click sound, turns the arrow over, hides the selected object's
  /// frame, raises onHide.
  void Hide() override;
};
