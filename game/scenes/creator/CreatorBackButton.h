#pragma once
// The creator's back button: leaves for the main screen, first asking whether to save when the
// character was changed in this visit. What an answer does with the character is one call of
// the scene file (see PlayerCreatorScene.cpp, "Leaving the creator"), so the save of the roster
// can be wired there.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "widgets/panels/DUSelectPanelInterface.h"

namespace Tinselle {

class CreatorBackButton : public Engine::Behaviour, public DUSelectPanelInterface {
 public:
  /// Text of the question.
  std::string tipsKey = "BackSaveTips";
  /// The scene to go back to.
  std::string nextScene = "Main";
  /// What each answer does with the character before leaving (save or drop).
  std::function<void()> onSave;
  std::function<void()> onDiscard;

  /// Click sound; leaves at once when nothing changed, else asks.
  void BackOnClick();
  void AffirmBtnOnClick() override;
  void CancelBtnOnClick() override;

 protected:
  void Start() override;

 private:
  void Leave();
};

}  // namespace Tinselle
