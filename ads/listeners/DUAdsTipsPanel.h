#pragma once
// DUAdsTipsPanel: the short notice a screen shows when no rewarded video is ready yet. It pops
// in with the text of a key, stays a moment and goes away on its own; its close button hides
// it at once. Each editing screen has one (see AdsPanels).
#include <string>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "widgets/panels/DUTipsPanel.h"

class DUAdsTipsPanel : public DUTipsPanel {
 public:
  /// Seconds the notice stays before it goes by itself.
  static constexpr float kShowSeconds = 2.5f;
  static constexpr float kPopSeconds = 0.25f;

  Engine::Ref<Engine::Button> closeBtn;
  /// The card that pops (the panel's own transform when not set).
  Engine::Ref<Engine::Transform> card;

  /// Shows the notice with the text of key, playing its pop-in from the start again.
  void Show(const std::string& key);
  /// Hides it now.
  void Close() override;

 protected:
  void Start() override;

 private:
  void WireButtons();

  Engine::Tween pop_;
  bool wired_ = false;
  int showing_ = 0;  // generation of the current Show, so an old timer leaves a newer notice
};
