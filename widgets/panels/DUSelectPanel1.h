#pragma once
// DUSelectPanel1: the question panel with the two-picture icon; it answers like DUSelectPanel.
#include "widgets/panels/DUTipsPanel1.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

class DUSelectPanel1 : public DUTipsPanel1 {
 public:
  Engine::Ref<Engine::Button> affirmBtn;
  Engine::Ref<Engine::Button> cancelBtn;
  /// The object whose DUSelectPanelInterface component gets the answer.
  Engine::Ref<Engine::SceneObject> caller;

  /// Confirm: click sound, the caller's AffirmBtnOnClick, Close.
  void AffirmClick();
  /// Cancel: click sound, the caller's CancelBtnOnClick, Close.
  void CancelClick();

 protected:
  void Start() override;
};
