#pragma once
// DUBasePanel: a panel that can be closed. Most panels stay in their scene and are hidden and
// shown again for every question; a panel made for one use destroys itself instead.
#include "engine/scene/Component.h"

class DUBasePanel : public Engine::Behaviour {
 public:
  /// Close destroys the panel's object instead of hiding it.
  bool destroyOnClose = false;

  /// Destroys the panel's object (end of frame) with destroyOnClose, otherwise hides it.
  virtual void Close();
};
