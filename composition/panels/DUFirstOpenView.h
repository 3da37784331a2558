#pragma once
// DUFirstOpenView: opens its category tab when the screen starts by pressing the tab's toggle
// on its own object.
#include "engine/scene/Component.h"

class DUFirstOpenView : public Engine::Behaviour {
 protected:
  void Start() override;
};
