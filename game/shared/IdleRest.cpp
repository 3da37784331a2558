/*
 * Counts seconds without input and pauses the added tweens once at the limit; the next input plays
 * them again and restarts the count.
 */
#include "game/shared/IdleRest.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace Tinselle::Extras {

using Engine::Input;

namespace {

bool PlayerActedThisFrame() {
  return Input::AnyKeyDown() || Input::TouchCount() > 0 || Input::GetMouseButton(0) ||
         Input::GetAxis("Mouse X") != 0.0f || Input::GetAxis("Mouse Y") != 0.0f ||
         Input::GetAxis("Mouse ScrollWheel") != 0.0f;
}

}  // namespace

void IdleRest::Update() {
  if (PlayerActedThisFrame()) {
    idleSeconds_ = 0;
    if (resting_) {
      resting_ = false;
      for (const auto& tween : tweens_) tween.Play();
    }
    return;
  }
  if (resting_) return;
  // Unscaled, so the count goes on even while the game's time scale is 0.
  idleSeconds_ += Engine::Time::UnscaledDeltaTime();
  if (idleSeconds_ < kRestAfterSeconds) return;
  resting_ = true;
  for (const auto& tween : tweens_) tween.Pause();
}

}  // namespace Tinselle::Extras
