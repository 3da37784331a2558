#pragma once
// Draw2D: the one path every picture takes to the renderer — sprites, 9-slices, UI images,
// texts, solid rectangles. A quad is described in its own local space (x right, y DOWN,
// covering [0, size.x] x [0, size.y]) and mapped to pixels of the current render target
// (y down, origin top-left) by an affine transform.
//
// The quad is drawn with SDL_RenderCopyExF when the transform is a rotation + scale (+ mirror)
// and no 9-slice border is asked for (about 4x faster on the software renderer); otherwise
// (skew, 9-slice) with SDL_RenderGeometry. Flips are folded into the transform, so both
// paths show the same picture. The tint multiplies the texture's colour and alpha.
//
// Use from a Render-phase draw (IRenderable::Draw) or with a ScopedRenderTarget.
#include <SDL.h>

#include <optional>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Affine2D.h"

namespace Engine {

class Texture;

struct Quad2D {
  /// Picture to draw; null draws a solid quad in the tint colour.
  const Texture* texture = nullptr;
  /// Region of the texture in pixels; an empty rectangle means the whole texture.
  SDL_Rect source{0, 0, 0, 0};
  /// Local extent of the quad (any unit the transform expects).
  Vector2 size{1, 1};
  /// Local (y down) to target pixels.
  Affine2D transform;
  Color tint = Color::white();
  bool flipX = false;
  bool flipY = false;
  /// 9-slice border in LOCAL units: x = left, y = top, z = right, w = bottom. The matching
  /// texture border is sliceSource (source pixels, same order). All zero = a simple quad.
  Vector4 border;
  Vector4 sliceSource;
  /// Pixels of the target outside this rectangle stay untouched.
  std::optional<SDL_Rect> clip;
  /// A picture drawn at under half its size samples the texture's halved copies (see
  /// Texture::ReducedHandle) instead of skipping pixels: for thumbnails of large pictures.
  bool mipmaps = false;
};

namespace Draw2D {

/// Draws one quad into the renderer's current target. No-op without a display.
void Quad(const Quad2D& quad);
/// Draws texture (source region; empty = all) onto four target-pixel corners given as
/// top-left, top-right, bottom-right, bottom-left (a parallelogram: the fourth is implied).
void QuadCorners(const Texture* texture, SDL_Rect source, const Vector2 corners[4], Color tint,
                 std::optional<SDL_Rect> clip = std::nullopt, bool mipmaps = false);
/// Fills an axis-aligned target-pixel rectangle with a colour (blended).
void FillRect(SDL_FRect rect, Color color, std::optional<SDL_Rect> clip = std::nullopt);

/// A corner of a coloured triangle: target pixels, and the colour blended across the triangle.
struct ColorVertex {
  Vector2 position;
  Color color;
};
/// Fills triangles with blended vertex colours (gradients, fans, stars): three indices per
/// triangle into vertices, or the vertices taken three by three when indices is empty.
void Triangles(std::span<const ColorVertex> vertices, std::span<const int> indices = {});

/// How many quads took each path since the last reset, and how many target pixels they
/// covered (inside the clip): each of those pixels is read from a picture and blended, so this
/// is what a frame costs in fill rate (for tests and the benchmark).
struct Stats {
  int copies = 0;
  int geometries = 0;
  long long pixels = 0;
};
Stats GetStats();
void ResetStats();

}  // namespace Draw2D
}  // namespace Engine
