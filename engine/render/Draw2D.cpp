#include "engine/render/Draw2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/FrameCache.h"
#include "engine/render/FrameFingerprint.h"
#include "engine/render/Texture.h"

namespace Engine::Draw2D {
namespace {

Stats& St() {
  static Stats s;
  return s;
}

SDL_Color ToSdl(Color c) {
  const Color32 c32 = Color32::From(c);
  return {c32.r, c32.g, c32.b, c32.a};
}

/// Sets (and on destruction restores) the clip rectangle for one draw.
class ClipScope {
 public:
  // With no clip given the renderer's state is left alone, so a clip set earlier, such as a
  // camera's viewport, still applies.
  ClipScope(SDL_Renderer* r, const std::optional<SDL_Rect>& clip) : r_(r), active_(clip.has_value()) {
    if (!active_) return;
    hadClip_ = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
    if (hadClip_) {
      SDL_RenderGetClipRect(r, &old_);
      SDL_Rect both;
      // The new clip can only narrow the old one: {80, 80, 50, 50} inside {0, 0, 100, 100} becomes
      // {80, 80, 20, 20}. With no overlap it becomes a zero rectangle, and Empty() tells the
      // caller to skip the draw.
      if (!SDL_IntersectRect(&old_, &*clip, &both)) both = {0, 0, 0, 0};
      empty_ = both.w <= 0 || both.h <= 0;
      SDL_RenderSetClipRect(r, &both);
    } else {
      empty_ = clip->w <= 0 || clip->h <= 0;
      SDL_RenderSetClipRect(r, &*clip);
    }
  }
  ~ClipScope() {
    // Null turns clipping off again, which is the state found when no clip was enabled before.
    if (active_) SDL_RenderSetClipRect(r_, hadClip_ ? &old_ : nullptr);
  }
  bool Empty() const { return empty_; }

 private:
  SDL_Renderer* r_;
  bool active_;
  bool hadClip_ = false;
  bool empty_ = false;
  SDL_Rect old_{};
};

SDL_Rect SourceOf(const Quad2D& q, int texW, int texH) {
  if (q.source.w > 0 && q.source.h > 0) return q.source;
  return {0, 0, texW, texH};
}

// xs and us hold cols values, ys and vs hold rows values. The fixed arrays take a grid of at most
// 4 x 4: 16 vertices, and 9 cells of 6 indices make 54.
void Geometry(SDL_Renderer* r, SDL_Texture* tex, const Affine2D& m, const float* xs, const float* ys, const float* us,
              const float* vs, int cols, int rows, SDL_Color color) {
  // cols x rows grid of vertices; each cell becomes two triangles.
  SDL_Vertex verts[16];
  int idx[54];
  int n = 0;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      const Vector2 p = m.Apply({xs[i], ys[j]});
      verts[j * cols + i] = SDL_Vertex{{p.x, p.y}, color, {us[i], vs[j]}};
    }
  for (int j = 0; j + 1 < rows; ++j)
    for (int i = 0; i + 1 < cols; ++i) {
      // The cell's corners are a top-left, b top-right, c bottom-left, d bottom-right. In a 4 x 4
      // grid the middle cell (i = 1, j = 1) has a = 5, b = 6, c = 9, d = 10 and gives triangles
      // 5-6-10 and 5-10-9.
      const int a = j * cols + i, b = a + 1, c = a + cols, d = c + 1;
      idx[n++] = a;
      idx[n++] = b;
      idx[n++] = d;
      idx[n++] = a;
      idx[n++] = d;
      idx[n++] = c;
    }
  SDL_RenderGeometry(r, tex, verts, cols * rows, idx, n);
  ++St().geometries;
}

/// Counts the target pixels of the quad's bounding box inside the renderer's clip (or its
/// viewport when nothing clips).
void CountPixels(SDL_Renderer* r, const Affine2D& m, Vector2 size) {
  // All four corners are needed, because rotation or mirroring can make any of them the extreme
  // one. A turned quad counts its whole box: 10 x 10 at 45 degrees counts about 200 pixels, not
  // 100.
  const Vector2 p[4] = {m.Apply({0, 0}), m.Apply({size.x, 0}), m.Apply({0, size.y}), m.Apply(size)};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vector2& v : p) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  SDL_Rect area;
  if (SDL_RenderIsClipEnabled(r))
    SDL_RenderGetClipRect(r, &area);
  else
    SDL_RenderGetViewport(r, &area);
  const float w = std::min(x1, static_cast<float>(area.x + area.w)) - std::max(x0, static_cast<float>(area.x));
  const float h = std::min(y1, static_cast<float>(area.y + area.h)) - std::max(y0, static_cast<float>(area.y));
  if (w > 0 && h > 0) St().pixels += std::lround(w * h);
}

}  // namespace

namespace {

/// Where a quad lands on the target and which of the renderer's calls draws it.
struct Placement {
  Affine2D m;  // with the flips folded in
  SDL_Rect src{};
  bool degenerate = false;  // no area: nothing is drawn
  bool copy = false;        // one RenderCopy(Ex)F or FillRectF; else triangles
  bool plain = false;       // of those, neither turned nor mirrored: RenderCopyF or FillRectF
  float angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_FRect dst{};
};

Placement Place(const Quad2D& q) {
  Placement p;
  // Flips mirror the quad inside its own rectangle; fold them into the transform.
  p.m = q.transform;
  if (q.flipX) p.m = p.m * Affine2D{-1, 0, 0, 1, q.size.x, 0};
  if (q.flipY) p.m = p.m * Affine2D{1, 0, 0, -1, 0, q.size.y};
  const Affine2D& m = p.m;
  p.src = SourceOf(q, q.texture ? q.texture->Width() : 1, q.texture ? q.texture->Height() : 1);
  Vector2 col0{m.a * q.size.x, m.b * q.size.x};
  const Vector2 col1{m.c * q.size.y, m.d * q.size.y};
  const float len0 = col0.Magnitude(), len1 = col1.Magnitude();
  p.degenerate = len0 < 1e-4f || len1 < 1e-4f;
  if (p.degenerate) return p;
  const bool sliced = q.border.x > 0 || q.border.y > 0 || q.border.z > 0 || q.border.w > 0;
  const bool rectangular = std::fabs(Vector2::Dot(col0, col1)) <= 1e-4f * len0 * len1;
  if (sliced || !rectangular) return p;
  // Rotation + scale (+ mirror).
  if (col0.x * col1.y - col0.y * col1.x < 0) {
    col0 = -col0;
    p.flip = SDL_FLIP_HORIZONTAL;
  }
  p.angle = std::atan2(col0.y, col0.x) * 57.29577951308232f;
  const Vector2 c = m.Apply(q.size * 0.5f);
  p.dst = {c.x - len0 * 0.5f, c.y - len1 * 0.5f, len0, len1};
  const bool level = std::fabs(p.angle) < 1e-3f;
  // A turned solid quad is drawn as triangles; a mirrored one of a single colour needs no flip.
  p.copy = q.texture || level;
  p.plain = level && (!q.texture || p.flip == SDL_FLIP_NONE);
  return p;
}

void AddToFingerprint(const Quad2D& q, const Placement& p) {
  namespace F = FrameFingerprint;
  F::AddTexture(q.texture);
  F::Add(q.texture ? q.texture->GetFilterMode() : FilterMode::Point);
  if (p.plain && Display::DrawsWholePixels()) {
    // The renderer cuts the rectangle of such a copy down to whole pixels and its colours to
    // 8 bits: those decide its pixels, so a move or a fade within one pixel changes nothing.
    const SDL_Rect dst{static_cast<int>(p.dst.x), static_cast<int>(p.dst.y), static_cast<int>(p.dst.w),
                       static_cast<int>(p.dst.h)};
    F::Add(true);
    F::Add(p.src);
    F::Add(dst);
    F::Add(Color32::From(q.tint));
  } else {
    F::Add(false);
    F::Add(q.source);
    F::Add(q.size);
    F::Add(q.transform);
    F::Add(q.tint);
    F::Add(q.flipX);
    F::Add(q.flipY);
    F::Add(q.border);
    F::Add(q.sliceSource);
  }
  F::Add(q.clip.has_value());
  if (q.clip) F::Add(*q.clip);
  F::Add(q.mipmaps);
}

// The halved copy of the picture to draw src at w x h target pixels from: the smallest one
// still at least as large as the drawn size, so bilinear filtering takes it down by less than
// two. Keeps tex (and src) when the picture is not drawn that small or has no copies.
SDL_Texture* ReducedForSize(const Texture& texture, SDL_Texture* tex, SDL_Rect& src, float w, float h) {
  const float ratio = std::min(src.w / w, src.h / h);
  int level = 0;
  while (level < 8 && ratio >= static_cast<float>(2 << level)) ++level;
  int levelW = 0, levelH = 0;
  SDL_Texture* reduced = level > 0 ? texture.ReducedHandle(level, levelW, levelH) : nullptr;
  if (!reduced) return tex;
  const float fx = static_cast<float>(levelW) / texture.Width(), fy = static_cast<float>(levelH) / texture.Height();
  const int x0 = static_cast<int>(std::lround(src.x * fx)), y0 = static_cast<int>(std::lround(src.y * fy));
  const int x1 = static_cast<int>(std::lround((src.x + src.w) * fx));
  const int y1 = static_cast<int>(std::lround((src.y + src.h) * fy));
  src = {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
  return reduced;
}

/// The target pixels the quad may change.
SDL_Rect BoundsOf(const Quad2D& q, const Placement& p) {
  if (p.degenerate) return {0, 0, 0, 0};
  const Vector2 c[4] = {p.m.Apply({0, 0}), p.m.Apply({q.size.x, 0}), p.m.Apply({0, q.size.y}), p.m.Apply(q.size)};
  const float xs[4] = {c[0].x, c[1].x, c[2].x, c[3].x}, ys[4] = {c[0].y, c[1].y, c[2].y, c[3].y};
  SDL_Rect bounds = FrameFingerprint::BoundsOf(xs, ys, 4);
  if (q.clip && !SDL_IntersectRect(&bounds, &*q.clip, &bounds)) bounds = {0, 0, 0, 0};
  return bounds;
}

/// Whether the renderer draws the quad cut by any clip exactly as whole inside the clip: a level
/// fill, or a level copy at its own size (the software renderer scales a clipped picture from a
/// cut-down source, which samples it differently).
bool CutsExactly(const Quad2D& q, const Placement& p) {
  if (!p.plain) return false;
  if (!q.texture) return true;
  return p.src.w == static_cast<int>(p.dst.w) && p.src.h == static_cast<int>(p.dst.h);
}

void DrawPlaced(SDL_Renderer* r, const Quad2D& q, const Placement& p);

}  // namespace

void Quad(const Quad2D& q) {
  SDL_Renderer* r = Display::Renderer();
  if (!r || q.size.x == 0 || q.size.y == 0 || q.tint.a <= 0.0f) return;
  const Placement p = Place(q);
  if (FrameFingerprint::Active()) {
    AddToFingerprint(q, p);
    FrameFingerprint::EndDraw(BoundsOf(q, p), CutsExactly(q, p));
    return;
  }
  for (int pass = 0, passes = FrameCache::Admit(); pass < passes; ++pass) {
    const FrameCache::PassClip part(pass);
    DrawPlaced(r, q, p);
  }
}

namespace {

void DrawPlaced(SDL_Renderer* r, const Quad2D& q, const Placement& p) {
  SDL_Texture* tex = q.texture ? q.texture->HandleForDraw() : nullptr;
  if (q.texture && !tex) return;
  ClipScope clip(r, q.clip);
  if (clip.Empty()) return;

  const Affine2D& m = p.m;
  CountPixels(r, m, q.size);
  if (p.degenerate) return;
  const int texW = q.texture ? q.texture->Width() : 1;
  const int texH = q.texture ? q.texture->Height() : 1;
  SDL_Rect src = p.src;
  const bool sliced = q.border.x > 0 || q.border.y > 0 || q.border.z > 0 || q.border.w > 0;

  if (p.copy) {
    const SDL_Color k = ToSdl(q.tint);
    if (!tex) {
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r, k.r, k.g, k.b, k.a);
      SDL_RenderFillRectF(r, &p.dst);
    } else {
      if (q.mipmaps) tex = ReducedForSize(*q.texture, tex, src, p.dst.w, p.dst.h);
      SDL_SetTextureColorMod(tex, k.r, k.g, k.b);
      SDL_SetTextureAlphaMod(tex, k.a);
      // An opaque picture drawn without transparency replaces what is below: no blending.
      SDL_SetTextureBlendMode(
          tex, p.plain && k.a == 255 && q.texture->IsOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      if (p.plain)
        SDL_RenderCopyF(r, tex, &src, &p.dst);
      else
        SDL_RenderCopyExF(r, tex, &src, &p.dst, p.angle, nullptr, p.flip);
    }
    ++St().copies;
    return;
  }

  // Skewed quads, rotated solid quads and 9-slices: triangles.
  if (tex) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  }
  const SDL_Color color = ToSdl(q.tint);
  const float u0 = static_cast<float>(src.x) / texW, u1 = static_cast<float>(src.x + src.w) / texW;
  const float v0 = static_cast<float>(src.y) / texH, v1 = static_cast<float>(src.y + src.h) / texH;
  if (!sliced) {
    const float xs[2] = {0, q.size.x}, ys[2] = {0, q.size.y}, us[2] = {u0, u1}, vs[2] = {v0, v1};
    Geometry(r, tex, m, xs, ys, us, vs, 2, 2, color);
    return;
  }
  // Borders that do not fit shrink in proportion, as a frame smaller than its corners does.
  float l = q.border.x, t = q.border.y, rr = q.border.z, b = q.border.w;
  if (l + rr > q.size.x && l + rr > 0) {
    const float k = q.size.x / (l + rr);
    l *= k;
    rr *= k;
  }
  if (t + b > q.size.y && t + b > 0) {
    const float k = q.size.y / (t + b);
    t *= k;
    b *= k;
  }
  const float sl = q.sliceSource.x / texW, st = q.sliceSource.y / texH;
  const float sr = q.sliceSource.z / texW, sb = q.sliceSource.w / texH;
  const float xs[4] = {0, l, q.size.x - rr, q.size.x};
  const float ys[4] = {0, t, q.size.y - b, q.size.y};
  const float us[4] = {u0, u0 + sl, u1 - sr, u1};
  const float vs[4] = {v0, v0 + st, v1 - sb, v1};
  Geometry(r, tex, m, xs, ys, us, vs, 4, 4, color);
}

}  // namespace

void QuadCorners(const Texture* texture, SDL_Rect source, const Vector2 corners[4], Color tint,
                 std::optional<SDL_Rect> clip, bool mipmaps) {
  Quad2D q;
  q.texture = texture;
  q.source = source;
  q.size = {1, 1};
  const Vector2 x = corners[1] - corners[0];
  const Vector2 y = corners[3] - corners[0];
  q.transform = Affine2D{x.x, x.y, y.x, y.y, corners[0].x, corners[0].y};
  q.tint = tint;
  q.clip = clip;
  q.mipmaps = mipmaps;
  Quad(q);
}

void FillRect(SDL_FRect rect, Color color, std::optional<SDL_Rect> clip) {
  Quad2D q;
  // The size is already in pixels, so the transform only has to move the rectangle into place.
  q.size = {rect.w, rect.h};
  q.transform = Affine2D::Translation(rect.x, rect.y);
  q.tint = color;
  q.clip = clip;
  Quad(q);
}

void Triangles(std::span<const ColorVertex> vertices, std::span<const int> indices) {
  SDL_Renderer* r = Display::Renderer();
  if (!r || vertices.empty()) return;
  if (FrameFingerprint::Active()) {
    std::vector<float> xs, ys;
    for (const ColorVertex& c : vertices) {
      FrameFingerprint::Add(c.position);
      FrameFingerprint::Add(c.color);
      xs.push_back(c.position.x);
      ys.push_back(c.position.y);
    }
    for (int i : indices) FrameFingerprint::Add(i);
    FrameFingerprint::EndDraw(FrameFingerprint::BoundsOf(xs.data(), ys.data(), xs.size()));
    return;
  }
  const int passes = FrameCache::Admit();
  if (passes == 0) return;
  std::vector<SDL_Vertex> v;
  v.reserve(vertices.size());
  for (const ColorVertex& c : vertices) {
    const Color32 c32 = Color32::From(c.color);
    v.push_back(SDL_Vertex{{c.position.x, c.position.y}, {c32.r, c32.g, c32.b, c32.a}, {0, 0}});
  }
  for (int pass = 0; pass < passes; ++pass) {
    const FrameCache::PassClip part(pass);
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
  }
}

Stats GetStats() { return St(); }
void ResetStats() { St() = {}; }

}  // namespace Engine::Draw2D
