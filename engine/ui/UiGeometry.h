#pragma once
// Conversions between screen points and rectangle transforms used across the toolkit.
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class Canvas;

namespace UiGeometry {

/// The canvas-world point of a screen point for the canvas that draws rt.
Vector3 ScreenToWorld(const RectTransform& rt, Vector2 screenPoint);
/// The screen point of a world point of rt's canvas.
Vector2 WorldToScreen(const RectTransform& rt, Vector3 worldPoint);
/// The screen point in rt's local space (pivot at the origin); false when it cannot be mapped.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screenPoint, Vector2& local);
/// True when the screen point is inside rt's rectangle.
bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screenPoint);
/// The axis-aligned screen rectangle around rt's four world corners.
Rect ScreenRect(const RectTransform& rt);
/// Intersection of two rectangles (empty when they do not meet).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace UiGeometry
}  // namespace Engine
