#pragma once
// ShowHideBtn: the arrow button that slides the creator's item panel out of view and back. The
// arrow (its first child) points down while the panel is out and up while it is away. The
// scene starts with the panel out, and the first hide is silent.
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

class ShowOrHideScrollView;

class ShowHideBtn : public Engine::Behaviour {
 public:
  /// The panel is out.
  bool show = true;
  /// No press has hidden the panel yet.
  bool isFest = true;
  /// The creator's item panel.
  Engine::Ref<ShowOrHideScrollView> scrollView;
  /// Raised at the end of Hide, for what the screen hides along with the panel (the creator's
  /// character point and colour panel; the main screen's selected-object frame).
  Engine::Event<> onHide;

  /// The button's press: shows a hidden panel, hides a shown one.
  void OnClick();
  /// Slides the panel in and turns the arrow back.
  virtual void Show();
  /// Slides the panel out and turns the arrow over.
  virtual void Hide();

 protected:
  /// Binds the button on this object to OnClick.
  void Start() override;
  /// Scale of the first child: (1, 1, 1) when up, (1, -1, 1) when not.
  void SetArrow(bool up);
  static void PlayClickSound();
};
