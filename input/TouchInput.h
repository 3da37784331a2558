#pragma once
// TouchInput: a small single-finger tracker that reports screen positions only — the first
// finger that goes down is followed until it is released; other fingers are ignored. Without
// touches it follows the primary mouse button.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Nimbra::Inputs {

class TouchInput : public Engine::Behaviour {
 public:
  Engine::Event<Engine::Vector2> onTouchDown;
  Engine::Event<Engine::Vector2> onTouchMove;
  Engine::Event<Engine::Vector2> onTouchUp;
  int fingerId = -1;             ///< the tracked finger, -1 = none
  Engine::Vector2 lastPosition;  ///< last position reported down or moved

  /// Stores the position and raises onTouchDown.
  virtual void OnTouchDown(Engine::Vector2 screenPosition);
  /// Stores the position and raises onTouchMove.
  virtual void OnTouchMove(Engine::Vector2 screenPosition);
  /// Raises onTouchUp.
  virtual void OnTouchUp(Engine::Vector2 screenPosition);

 protected:
  void Update() override;
};

}  // namespace Nimbra::Inputs
