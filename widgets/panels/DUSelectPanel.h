#pragma once
// DUSelectPanel: the shared question panel. An asker shows it, sets caller to its own object
// and sets the message and picture; the confirm and cancel buttons report the answer to the
// DUSelectPanelInterface component on caller and close the panel. caller stays as the last
// asker left it.
#include "widgets/panels/DUTipsPanel.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

class DUSelectPanel : public DUTipsPanel {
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
