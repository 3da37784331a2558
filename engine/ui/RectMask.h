#pragma once
// RectMask: clips every graphic below it to its rectangle, on screen and for the pointer.
// Scroll viewports carry one so items scrolled out of view neither show nor catch taps.
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectMask : public Behaviour {
 public:
  /// This mask's rectangle in screen pixels (bottom-left origin), or an empty rect.
  Rect ScreenRect() const;
  /// The intersection of all enabled masks at or above object; false when there is none.
  static bool ClipRectFor(const SceneObject* object, Rect& out);
};

}  // namespace Engine
