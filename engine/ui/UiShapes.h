#pragma once
// Built-in pictures for controls drawn in code: white rounded rectangles (9-sliced, so one
// picture serves every size) and circles, anti-aliased, tinted by the image colour. A soft
// edge turns a rounded rectangle into a drop shadow.
#include "engine/render/Sprite.h"

namespace Engine {

namespace UiShapes {

/// A rounded rectangle with corners of radius pixels and an edge softened over softness
/// pixels, sliced at the corners. Cached; null without a display.
SpritePtr RoundedRect(int radius, int softness = 1);
/// A filled circle of the given radius in pixels. Cached; null without a display.
SpritePtr Circle(int radius);
/// A ring (circle outline) of the given radius and line width. Cached; null without a display.
SpritePtr Ring(int radius, int width);
/// Drops every cached picture (when the display closes).
void ClearCache();

}  // namespace UiShapes
}  // namespace Engine
