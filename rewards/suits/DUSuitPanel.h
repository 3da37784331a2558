#pragma once
// DUSuitPanel: the creator's suit panel, a list of suit entries. While open it is registered
// with the ad facade as a listener of the second rewarded unit.
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "widgets/panels/DUBasePanel.h"

class DUSuitPanel : public DUBasePanel {
 public:
  /// The entries' objects.
  std::vector<Engine::Ref<Engine::SceneObject>> suits;
  Engine::Ref<Engine::Button> closeBtn;
  /// The card that pops in when the panel opens (the panel itself when not set).
  Engine::Ref<Engine::Transform> card;

  /// Shows the panel with its pop-in.
  void Open();
  /// The close button: click sound, then Close.
  void CloseClick();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool wired_ = false;
  Engine::Tween pop_;
};
