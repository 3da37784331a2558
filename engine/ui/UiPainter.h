#pragma once
// UiPainter: how a graphic draws. It maps canvas-world points to pixels of the render target
// (screen canvases: one world unit per pixel, y up; world canvases: through the camera) and
// keeps the clipping rectangle of the viewports above the graphic being drawn. Everything
// goes through Draw2D, the renderer's one drawing path.
#include <SDL.h>

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class UiPainter {
 public:
  /// worldToTarget: canvas world (y up) to target pixels (y down).
  UiPainter(Affine2D worldToTarget, int targetHeight) : toTarget_(worldToTarget), targetHeight_(targetHeight) {}

  /// Clips what follows to a screen rectangle (bottom-left origin); nullopt = no clipping.
  void SetClip(std::optional<Rect> screenRect);
  const std::optional<SDL_Rect>& Clip() const { return clip_; }

  /// Draws texture region source (pixels, top-left; empty = all) stretched over the local
  /// rectangle local of rt, tinted. Null texture = a solid quad. mipmaps: see Quad2D::mipmaps.
  void DrawRect(const RectTransform& rt, Rect local, const Texture* texture, SDL_Rect source, Color tint,
                bool mipmaps = false);
  /// The same with a 9-slice border: borderLocal in rt units (left, bottom, right, top),
  /// borderSource in texture pixels (same order).
  void DrawSliced(const RectTransform& rt, Rect local, const Texture* texture, SDL_Rect source, Vector4 borderLocal,
                  Vector4 borderSource, Color tint);
  /// A pie of the local rectangle from angle 0 (top, clockwise) over fraction of a turn.
  void DrawRadial(const RectTransform& rt, Rect local, const Texture* texture, SDL_Rect source, float fraction,
                  bool clockwise, Color tint);

  /// Maps a point of rt's local space to target pixels.
  Vector2 ToTarget(const RectTransform& rt, Vector2 local) const;

 private:
  Affine2D LocalToTarget(const RectTransform& rt) const;
  Affine2D toTarget_;
  int targetHeight_;
  std::optional<SDL_Rect> clip_;
};

}  // namespace Engine
