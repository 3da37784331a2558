#pragma once
// DUFirstOpenView: chooses the tab a screen opens with. When the screen is built it presses the
// tab's toggle on its own object (add it after the toggle), so the tab group starts with this
// tab as its current one and the tab opens quietly at start, like a tab built already on.
#include "engine/scene/Component.h"

class DUFirstOpenView : public Engine::Behaviour {
 protected:
  /// Presses the toggle before the first frame, ahead of the group's own choice at its start.
  void Awake() override;
};
