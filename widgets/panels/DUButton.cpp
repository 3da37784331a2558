/*
 * Adds a click sound after the base start, staying silent without a SoundController.
 */
#include "widgets/panels/DUButton.h"

#include "core/util/SoundController.h"

void DUButton::Start() {
  Engine::Button::Start();
  onClick.AddListener(this, [] {
    if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
  });
}
