/*
 * Combines a graphic's own colour and rectangle with what its ancestors impose: group alpha fades
 * it, and clipping rectangles limit where it can be hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiGeometry.h"

namespace Engine {

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(); }

Color Graphic::EffectiveColor() const {
  Color c = color_ * tint_;
  c.a *= CanvasGroup::GroupAlpha(GetSceneObject());
  return c;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  const RectTransform* rt = GetRectTransform();
  if (!rt || !UiGeometry::RectangleContainsScreenPoint(*rt, screenPoint)) return false;
  Rect clip;
  // The clip counts only when ClipRectFor returns true; otherwise the rectangle alone decides.
  if (RectMask::ClipRectFor(GetSceneObject(), clip) && !clip.Contains(screenPoint)) return false;
  return true;
}

void Graphic::DrawInto(UiPainter& painter) { OnDraw(painter); }

}  // namespace Engine
