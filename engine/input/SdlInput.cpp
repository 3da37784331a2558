// SDL events into input: window coordinates (top-left origin) become screen pixels
// (bottom-left origin); SDL finger ids become small finger numbers.
#include <map>
#include <utility>

#include "engine/app/SdlEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

namespace Engine {
namespace {

// SDL's (device, finger) pairs mapped to the numbers the game sees.
std::map<std::pair<SDL_TouchID, SDL_FingerID>, int>& Fingers() {
  // An entry lives from finger down until finger up, focus loss or ForgetSdlFingers; without one,
  // a finger's motion and up events are ignored.
  static std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
  return fingers;
}

// Returns the lowest number no held finger has, so numbers are reused: with 0 and 2 down, the next
// finger gets 1. While the mouse acts as a touch, counting starts at 1 and fingers never take 0.
int FreeFingerNumber() {
  for (int n = Input::MouseActsAsTouch() ? 1 : 0;; ++n) {
    bool used = false;
    for (const auto& [key, number] : Fingers()) used = used || number == n;
    if (!used) return n;
  }
}

// The result is a divisor in FromWindow, so a zero size is never taken from SDL; falling back to
// the screen size makes that scale 1.
Vector2 WindowSize() {
  if (Display::IsOpen()) {
    int w = 0, h = 0;
    SDL_GetWindowSize(Display::Window(), &w, &h);
    if (w > 0 && h > 0) return {static_cast<float>(w), static_cast<float>(h)};
  }
  return Input::ScreenSize();
}

// Window units can differ from screen pixels, hence the scaling: in an 800x600 window on a
// 1600x1200 screen, (200, 150) becomes (400, 900).
Vector2 FromWindow(float x, float y) {
  const Vector2 screen = Input::ScreenSize(), window = WindowSize();
  return {x * screen.x / window.x, screen.y - y * screen.y / window.y};
}

Vector2 FromNormalized(float x, float y) {
  const Vector2 screen = Input::ScreenSize();
  return {x * screen.x, screen.y - y * screen.y};
}

// SDL counts left 1, middle 2, right 3, so right and middle trade places here; further buttons
// just shift down, 4 becoming 3.
int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return sdlButton - 1;
  }
}

}  // namespace

void Input::HandleSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID && MouseActsAsTouch()) return;  // the finger itself counts
      InjectMouseMove(FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID && MouseActsAsTouch()) return;
      InjectMouseButton(ButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                        FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return;
    case SDL_MOUSEWHEEL: {
      float notches = e.wheel.preciseY != 0.0f ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
      // A flipped wheel reports its values with the opposite sign, so -1 becomes 1.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      InjectWheel(notches);
      return;
    }
    case SDL_FINGERDOWN: {
      const auto key = std::make_pair(e.tfinger.touchId, e.tfinger.fingerId);
      // The right side is evaluated first, before operator[] inserts the entry; a fresh entry
      // holds 0 and would make that number look taken.
      if (!Fingers().count(key)) Fingers()[key] = FreeFingerNumber();
      InjectTouch(Fingers()[key], TouchPhase::Began, FromNormalized(e.tfinger.x, e.tfinger.y));
      return;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto it = Fingers().find({e.tfinger.touchId, e.tfinger.fingerId});
      if (it == Fingers().end()) return;  // a finger we never saw go down
      const bool up = e.type == SDL_FINGERUP;
      InjectTouch(it->second, up ? TouchPhase::Ended : TouchPhase::Moved, FromNormalized(e.tfinger.x, e.tfinger.y));
      // Erased only after the touch is injected, because the iterator supplies its number.
      if (up) Fingers().erase(it);
      return;
    }
    case SDL_KEYDOWN:
      if (!e.key.repeat) InjectKey(static_cast<Key>(e.key.keysym.sym), true);
      return;
    case SDL_KEYUP:
      InjectKey(static_cast<Key>(e.key.keysym.sym), false);
      return;
    case SDL_TEXTINPUT:
      InjectText(e.text.text);
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The system took the screen: every finger is cancelled.
        for (const Touch& t : Touches()) InjectTouch(t.fingerId, TouchPhase::Canceled, t.position);
        // Later motion or up events of the cancelled fingers then find no entry and are dropped.
        Fingers().clear();
      }
      return;
    default:
      return;
  }
}

void InstallInputScriptCommands();

// Injects no ending for fingers still down; they stay ignored until they touch again.
void ForgetSdlFingers() { Fingers().clear(); }

void InstallInput(bool mouseActsAsTouch) {
  Input::SetMouseActsAsTouch(mouseActsAsTouch);
  static bool installed = false;
  // The mouse setting above applies on every call, but a second handler would deliver each event
  // twice.
  if (installed) return;
  installed = true;
  SdlEvents::AddHandler(&Input::HandleSdlEvent);
  InstallInputScriptCommands();
}

}  // namespace Engine
