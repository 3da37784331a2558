#pragma once
// DUButton: a button that also plays the scene's click sound. The sound listener is added at
// start, after whatever listeners the scene set up.
#include "engine/ui/Button.h"

class DUButton : public Engine::Button {
 protected:
  void Start() override;
};
