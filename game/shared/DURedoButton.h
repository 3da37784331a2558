#pragma once
// DURedoButton: the redo button of an editing screen, beside its undo button. It redoes the
// newest undone step of its screen's history and is usable only while there is one, with the
// same half-transparent look as the undo button when there is not; it follows the redo list's
// messages. What the screen does around a redo (deselecting, the click sound, refreshing its
// lists) is the screen's onRedo preamble and afterwards hook.
#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "undo/DURedoServices.h"

class DURedoButton : public Engine::Behaviour {
 public:
  using Screen = IDURedoServices::Screen;

  Engine::Ref<Engine::Button> button;
  Screen screen = Screen::Objects;
  /// Runs before the redo (e.g. deselect and click sound).
  std::function<void()> before;
  /// Runs after the redo (e.g. "UpdateToggle").
  std::function<void()> after;

  /// Redoes one step (what the button and the redo shortcut do).
  void Redo();
  /// Usable (alpha 1) while there is something to redo, else half transparent.
  void CheckState();
  static bool CanRedo(Screen screen);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::optional<Screen> registered_;
};
