/*
 * Moves the object by scroll offsets, clamping its position to a rectangle worked out afresh on
 * each call, so changed fields count from the next scroll.
 */
#include "input/RestrictiveScrollable.h"

#include <algorithm>

#include "core/app/Consts.h"
#include "engine/scene/Transform.h"

namespace Nimbra::Inputs {

using Engine::Vector2;
using Engine::Vector3;

Engine::Rect RestrictiveScrollable::AllowedArea() const {
  const Engine::Rect outer = outerRect.width > 0 && outerRect.height > 0 ? outerRect : Consts::maxRect;
  // Outer width 10 less inner 4 leaves 6 to move in; inner 12 leaves 0, which pins the object to
  // the centre.
  const Vector2 size{std::max(outer.width - innerSize.x, 0.0f), std::max(outer.height - innerSize.y, 0.0f)};
  const Vector2 centre = outer.center();
  return {centre - size * 0.5f, size};
}

void RestrictiveScrollable::OnScroll(Vector2 offset) {
  Engine::Transform* transform = GetTransform();
  const Vector3 p = transform->Position();
  const Engine::Rect area = AllowedArea();
  Vector3 moved = p;
  moved.x = std::clamp(p.x + offset.x * direction.x, area.xMin(), area.xMax());
  const float second = offset.y * direction.y;
  if (scrollOnXZ)
    moved.z = std::clamp(p.z + second, area.yMin(), area.yMax());
  else
    moved.y = std::clamp(p.y + second, area.yMin(), area.yMax());
  // Starts from p so that an axis outside restrictAxis keeps its position, even one the clamp
  // would have moved.
  Vector3 target = p;
  switch (restrictAxis) {
    case RestrictAxis::All:
      target = moved;
      break;
    case RestrictAxis::X:
      target.x = moved.x;
      break;
    case RestrictAxis::Y:
      target.y = moved.y;
      break;
    case RestrictAxis::Z:
      target.z = moved.z;
      break;
  }
  transform->SetPosition(target);
}

}  // namespace Nimbra::Inputs
