/*
 * Turns the frame's touches, or the mouse when there are none, into down, move and up calls for
 * one pointer. fingerId locks on to one finger from its Began to its Ended or Canceled; the mouse
 * path leaves it alone.
 */
#include "input/TouchInput.h"

#include "engine/input/Input.h"

namespace Nimbra::Inputs {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;

void TouchInput::Update() {
  if (Input::TouchSupported() && Input::TouchCount() > 0) {
    const int count = Input::TouchCount();
    for (int i = 0; i < count; ++i) {
      const Engine::Touch touch = Input::GetTouch(i);
      if (touch.phase == TouchPhase::Began && fingerId == -1) {
        fingerId = touch.fingerId;
        OnTouchDown(touch.position);
        continue;
      }
      if (touch.fingerId != fingerId) continue;
      if (touch.phase == TouchPhase::Moved) {
        OnTouchMove(touch.position);
      } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        // Freed before the call, so that handlers see no tracked finger and a Began later in this
        // loop can be taken.
        fingerId = -1;
        OnTouchUp(touch.position);
      }
    }
    return;
  }
  const Engine::Vector3 mouse = Input::MousePosition();
  const Vector2 position{mouse.x, mouse.y};
  if (Input::GetMouseButtonDown(0)) {
    OnTouchDown(position);
  } else if (Input::GetMouseButton(0)) {
    // Compares squared lengths: a move under about 0.00001 is not reported, and since lastPosition
    // then stays put, small moves add up.
    if ((position - lastPosition).SqrMagnitude() >= 9.9999994e-11f) OnTouchMove(position);
  } else if (Input::GetMouseButtonUp(0)) {
    OnTouchUp(position);
  }
}

void TouchInput::OnTouchDown(Vector2 screenPosition) {
  lastPosition = screenPosition;
  onTouchDown.Invoke(screenPosition);
}

void TouchInput::OnTouchMove(Vector2 screenPosition) {
  lastPosition = screenPosition;
  onTouchMove.Invoke(screenPosition);
}

void TouchInput::OnTouchUp(Vector2 screenPosition) { onTouchUp.Invoke(screenPosition); }

}  // namespace Nimbra::Inputs
