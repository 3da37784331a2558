/*
 * Polls a fixed table of keys once per frame, maps each fresh press to an action through the
 * stateless ActionFor, and runs the stored handler through Trigger. Update first passes two gates,
 * text entry and a showing advert, then handles keys in table order and the wheel last. A handler
 * may take its own screen down, so the key loop checks that the component is still in place after
 * each action.
 */
#include "input/ShortcutKeys.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace Nimbra::Inputs {
namespace {

using Engine::Input;

// Every key a shortcut starts with; the modifiers are read as held.
constexpr Engine::Key kKeys[] = {
    Engine::Key::Z,      Engine::Key::Y,          Engine::Key::D,     Engine::Key::Delete,      Engine::Key::Backspace,
    Engine::Key::Left,   Engine::Key::Right,      Engine::Key::Up,    Engine::Key::Down,        Engine::Key::Plus,
    Engine::Key::Equals, Engine::Key::KeypadPlus, Engine::Key::Minus, Engine::Key::KeypadMinus, Engine::Key::R,
    Engine::Key::F,      Engine::Key::Escape,     Engine::Key::Back,  Engine::Key::F1,          Engine::Key::Question,
    Engine::Key::Slash};

}  // namespace

// A key needs both a case here and an entry in kKeys, because Update polls nothing outside that
// table.
std::optional<ShortcutAction> ShortcutKeys::ActionFor(Engine::Key key, bool ctrl, bool shift) {
  using A = ShortcutAction;
  // With Ctrl held this branch answers for every key, so Ctrl+R gives no action instead of falling
  // through to Turn.
  if (ctrl) {
    switch (key) {
      case Engine::Key::Z:
        return shift ? A::Redo : A::Undo;
      case Engine::Key::Y:
        return A::Redo;
      case Engine::Key::D:
        return A::Duplicate;
      default:
        return std::nullopt;
    }
  }
  switch (key) {
    case Engine::Key::Delete:
    case Engine::Key::Backspace:
      return A::Delete;
    case Engine::Key::Left:
      return A::NudgeLeft;
    case Engine::Key::Right:
      return A::NudgeRight;
    case Engine::Key::Up:
      return A::NudgeUp;
    case Engine::Key::Down:
      return A::NudgeDown;
    case Engine::Key::Plus:
    case Engine::Key::Equals:  // the + key without Shift on most layouts
    case Engine::Key::KeypadPlus:
      return A::ScaleUp;
    case Engine::Key::Minus:
    case Engine::Key::KeypadMinus:
      return A::ScaleDown;
    case Engine::Key::R:
      return A::Turn;
    case Engine::Key::F:
      return A::Flip;
    case Engine::Key::Escape:
    case Engine::Key::Back:
      return A::Back;
    case Engine::Key::F1:
    case Engine::Key::Question:
      return A::Help;
    case Engine::Key::Slash:  // "?" is Shift+/ on most layouts
      // Wrapping Help in an optional gives both arms a common type, which a bare enumerator and
      // nullopt lack.
      return shift ? std::optional(A::Help) : std::nullopt;
    default:
      return std::nullopt;
  }
}

bool ShortcutKeys::TextEntryActive() {
  Engine::SceneObject* selected = Engine::EventSystem::Current().CurrentSelectedObject();
  if (!selected) return false;
  auto* field = selected->GetComponent<Engine::InputField>();
  return field && field->IsFocused();
}

void ShortcutKeys::SetHandler(ShortcutAction action, Handler handler) {
  // The enumerator value is the array index, and the array is sized from Help, so Help has to stay
  // the last action.
  handlers_[static_cast<std::size_t>(action)] = std::move(handler);
}

bool ShortcutKeys::Trigger(ShortcutAction action, bool shift) {
  // Copied: the handler may replace itself (or destroy this screen).
  Handler handler = handlers_[static_cast<std::size_t>(action)];
  if (!handler) return false;
  handler(shift);
  return true;
}

void ShortcutKeys::Update() {
  const bool typing = TextEntryActive();
  const bool wasTyping = typingLastFrame_;
  // Stored before any return so the next frame sees the current state. If typing ends between
  // frames 1 and 2, frame 2 still returns through wasTyping and frame 3 is the first that can
  // fire.
  typingLastFrame_ = typing;
  if (typing || wasTyping) return;
  // An advert on screen takes every key: nothing changes beneath it.
  if (const Engine::AdMediation* ads = Engine::AdMediation::InstanceIfMade(); ads && ads->CurrentShow()) return;

  // The Gui keys count as Ctrl, so Cmd+Z on a Mac keyboard also undoes.
  const bool ctrl = Input::GetKey(Engine::Key::LeftCtrl) || Input::GetKey(Engine::Key::RightCtrl) ||
                    Input::GetKey(Engine::Key::LeftGui) || Input::GetKey(Engine::Key::RightGui);
  const bool shift = Input::GetKey(Engine::Key::LeftShift) || Input::GetKey(Engine::Key::RightShift);
  for (Engine::Key key : kKeys) {
    if (!Input::GetKeyDown(key)) continue;
    if (std::optional<ShortcutAction> action = ActionFor(key, ctrl, shift)) {
      Trigger(*action, shift);
      if (!GetSceneObject() || IsDestroyPending()) return;  // the action left the screen
    }
  }
  const float wheel = Input::GetAxis("Mouse ScrollWheel");
  if (wheel != 0 && wheelTarget_) {
    const Engine::Vector3 p = Input::MousePosition();
    // Only the sign of the wheel matters: 0.1 and 0.3 each run ScaleUp once, -0.1 runs ScaleDown.
    if (wheelTarget_({p.x, p.y})) Trigger(wheel > 0 ? ShortcutAction::ScaleUp : ShortcutAction::ScaleDown, shift);
  }
}

}  // namespace Nimbra::Inputs
