#pragma once
// Graphic: anything on a canvas that draws and that the pointer can hit. It has a colour, a
// flag saying whether it catches the pointer, and the rectangle of its RectTransform. Images,
// raw images and texts derive from it.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace Engine {

class Canvas;
class UiPainter;

class Graphic : public Behaviour {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  /// Whether the pointer can hit this graphic (it still draws either way).
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  /// Extra tint multiplied into the colour (used by colour transitions of controls).
  Color CanvasRendererTint() const { return tint_; }
  void SetCanvasRendererTint(Color c) { tint_ = c; }

  /// The nearest canvas at or above this object (null when there is none).
  Canvas* GetCanvas() const;
  /// The colour it draws with: colour × tint × the alpha of the group faders above it.
  Color EffectiveColor() const;
  /// True when the screen point lies inside the rectangle and inside every clipping rectangle.
  virtual bool Raycast(Vector2 screenPoint) const;
  /// Sizes the rectangle to the natural size of what it shows (no-op where there is none).
  virtual void SetNativeSize() {}
  /// Natural size for layout (0 when it has none).
  virtual Vector2 PreferredSize() const { return {}; }
  /// Order in which it was last drawn on its canvas.
  int Depth() const { return depth_; }

  /// Draws into the list (called by the canvas renderer).
  void DrawInto(UiPainter& list);

 protected:
  virtual void OnDraw(UiPainter& /*list*/) {}

 private:
  friend class Canvas;
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
  int depth_ = 0;
};

}  // namespace Engine
