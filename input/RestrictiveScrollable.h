#pragma once
// RestrictiveScrollable: a ready-made scroll handler that moves its object by the offsets it
// receives, kept inside a rectangle so that content of innerSize never leaves outerRect.
// Inertia moves it the same way (an automatic step is handled as a scroll step).
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "input/Scrollable.h"

namespace Nimbra::Inputs {

/// Which coordinates of the object a scroll may change.
enum class RestrictAxis { All = 0, X = 1, Y = 2, Z = 3 };

class RestrictiveScrollable : public Scrollable {
 public:
  Engine::Vector2 direction{1, 0};  ///< per-axis factor on the offset (default: horizontal only)
  Engine::Vector2 innerSize;        ///< size of the moved content
  Engine::Rect outerRect;           ///< area the content stays in (empty = unbounded)
  bool scrollOnXZ = false;          ///< move on the X-Z plane (offset y drives z)
  RestrictAxis restrictAxis = RestrictAxis::All;

  /// Moves the object by offset (world units), clamped into the allowed area.
  void OnScroll(Engine::Vector2 offset) override;
  /// The rectangle the object's position may take: outerRect shrunk by innerSize.
  Engine::Rect AllowedArea() const;
};

}  // namespace Nimbra::Inputs
