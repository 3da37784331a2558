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
constexpr SDL_Keycode kKeys[] = {SDLK_z,     SDLK_y,        SDLK_d,    SDLK_DELETE, SDLK_BACKSPACE, SDLK_LEFT,
                                 SDLK_RIGHT, SDLK_UP,       SDLK_DOWN, SDLK_PLUS,   SDLK_EQUALS,    SDLK_KP_PLUS,
                                 SDLK_MINUS, SDLK_KP_MINUS, SDLK_r,    SDLK_f,      SDLK_ESCAPE,    SDLK_AC_BACK,
                                 SDLK_F1,    SDLK_QUESTION, SDLK_SLASH};

}  // namespace

std::optional<ShortcutAction> ShortcutKeys::ActionFor(SDL_Keycode key, bool ctrl, bool shift) {
  using A = ShortcutAction;
  if (ctrl) {
    switch (key) {
      case SDLK_z:
        return shift ? A::Redo : A::Undo;
      case SDLK_y:
        return A::Redo;
      case SDLK_d:
        return A::Duplicate;
      default:
        return std::nullopt;
    }
  }
  switch (key) {
    case SDLK_DELETE:
    case SDLK_BACKSPACE:
      return A::Delete;
    case SDLK_LEFT:
      return A::NudgeLeft;
    case SDLK_RIGHT:
      return A::NudgeRight;
    case SDLK_UP:
      return A::NudgeUp;
    case SDLK_DOWN:
      return A::NudgeDown;
    case SDLK_PLUS:
    case SDLK_EQUALS:  // the + key without Shift on most layouts
    case SDLK_KP_PLUS:
      return A::ScaleUp;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return A::ScaleDown;
    case SDLK_r:
      return A::Turn;
    case SDLK_f:
      return A::Flip;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return A::Back;
    case SDLK_F1:
    case SDLK_QUESTION:
      return A::Help;
    case SDLK_SLASH:  // "?" is Shift+/ on most layouts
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
  typingLastFrame_ = typing;
  if (typing || wasTyping) return;
  // An advert on screen takes every key: nothing changes beneath it.
  if (const Engine::AdMediation* ads = Engine::AdMediation::InstanceIfMade(); ads && ads->CurrentShow()) return;

  const bool ctrl =
      Input::GetKey(SDLK_LCTRL) || Input::GetKey(SDLK_RCTRL) || Input::GetKey(SDLK_LGUI) || Input::GetKey(SDLK_RGUI);
  const bool shift = Input::GetKey(SDLK_LSHIFT) || Input::GetKey(SDLK_RSHIFT);
  for (SDL_Keycode key : kKeys) {
    if (!Input::GetKeyDown(key)) continue;
    if (std::optional<ShortcutAction> action = ActionFor(key, ctrl, shift)) {
      Trigger(*action, shift);
      if (!GetSceneObject() || IsDestroyPending()) return;  // the action left the screen
    }
  }
  const float wheel = Input::GetAxis("Mouse ScrollWheel");
  if (wheel != 0 && wheelTarget_) {
    const Engine::Vector3 p = Input::MousePosition();
    if (wheelTarget_({p.x, p.y})) Trigger(wheel > 0 ? ShortcutAction::ScaleUp : ShortcutAction::ScaleDown, shift);
  }
}

}  // namespace Nimbra::Inputs
