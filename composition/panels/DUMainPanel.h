#pragma once
// DUMainPanel: the main screen's catalogue panel. This part slides it, its category tabs, the
// show button and the active-toggle bar into view and out of it together.
#include "widgets/panels/PanelSlide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class DUMainPanel : public Engine::Behaviour {
 public:
  static constexpr float kViewShownY = 427.0f;
  static constexpr float kViewHiddenY = -154.0f;
  static constexpr float kToggleShownY = 578.0f;
  static constexpr float kToggleHiddenY = 0.0f;
  static constexpr float kShowBtnShownY = 722.0f;
  static constexpr float kShowBtnHiddenY = 151.0f;
  static constexpr float kActiveToggleShownY = 1056.0f;
  static constexpr float kActiveToggleHiddenY = 485.0f;

  /// The panel is in view (the scene starts with it out).
  bool isShow = true;
  Engine::Ref<Engine::RectTransform> view;
  Engine::Ref<Engine::RectTransform> toggle;
  /// The main screen's show button and active-toggle bar.
  Engine::Ref<Engine::RectTransform> showBtn;
  Engine::Ref<Engine::RectTransform> activeToggle;

  /// Slides everything into view (only while hidden).
  void Show();
  /// Slides everything out of view (only while shown).
  void Hide();

 private:
  PanelSlide slide_;
};
