#pragma once
// ShortcutKeys: the desktop keyboard shortcuts of an editing screen. Once per frame it turns the
// keys that went down into actions and calls the handler the screen set for each action:
//
//   Ctrl+Z               Undo            Delete, Backspace   Delete the selected object
//   Ctrl+Y, Ctrl+Shift+Z Redo            Ctrl+D              Duplicate it
//   arrow keys           Nudge (Shift: a bigger step)
//   + / =, wheel         ScaleUp         - , wheel           ScaleDown
//   R                    Turn            F                   Flip
//   Escape               Back (deselect, or leave)           F1, ?   Help
//
// Nothing fires while a text field has focus, nor in the frame right after one lost it (so the
// Escape or Return that ends typing is not also a shortcut). The wheel counts only while the
// screen's WheelTarget says the pointer is over what it would scale; other wheel turns scroll
// lists as before. Actions without a handler are ignored.
#include <array>
#include <functional>
#include <optional>

#include "engine/input/Keys.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Nimbra::Inputs {

enum class ShortcutAction {
  Undo,
  Redo,
  Delete,
  Duplicate,
  NudgeLeft,
  NudgeRight,
  NudgeUp,
  NudgeDown,
  ScaleUp,
  ScaleDown,
  Turn,
  Flip,
  Back,
  Help,
};
inline constexpr int kShortcutActionCount = static_cast<int>(ShortcutAction::Help) + 1;

class ShortcutKeys : public Engine::Behaviour {
 public:
  /// Called with whether Shift was held (a bigger step for nudges).
  using Handler = std::function<void(bool shift)>;

  /// Sets (or, with an empty handler, clears) what action does on this screen.
  void SetHandler(ShortcutAction action, Handler handler);
  /// Whether the pointer at screen position (pixels, bottom-left origin) is over the object the
  /// wheel would scale; without it the wheel is not a shortcut.
  void SetWheelTarget(std::function<bool(Engine::Vector2 screen)> overTarget) { wheelTarget_ = std::move(overTarget); }

  /// The action of a key that went down with these modifiers, or none.
  static std::optional<ShortcutAction> ActionFor(Engine::Key key, bool ctrl, bool shift);
  /// True while the player is typing into a text field.
  static bool TextEntryActive();

  /// Runs the handler of action now (what a key press does; also for tests and buttons).
  bool Trigger(ShortcutAction action, bool shift = false);

 protected:
  void Update() override;

 private:
  std::array<Handler, kShortcutActionCount> handlers_;
  std::function<bool(Engine::Vector2)> wheelTarget_;
  bool typingLastFrame_ = false;
};

}  // namespace Nimbra::Inputs
