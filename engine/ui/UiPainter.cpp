#include "engine/ui/UiPainter.h"

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Display.h"
#include "engine/render/Draw2D.h"
#include "engine/render/FrameCache.h"
#include "engine/render/FrameFingerprint.h"

namespace Engine {

void UiPainter::SetClip(std::optional<Rect> r) {
  if (!r) {
    clip_.reset();
    return;
  }
  // Screen (y up) to target pixels (y down); round outwards so edges are not lost.
  const int x0 = static_cast<int>(std::floor(r->xMin())), x1 = static_cast<int>(std::ceil(r->xMax()));
  const int y0 = static_cast<int>(std::floor(targetHeight_ - r->yMax()));
  const int y1 = static_cast<int>(std::ceil(targetHeight_ - r->yMin()));
  clip_ = SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Affine2D UiPainter::LocalToTarget(const RectTransform& rt) const {
  return toTarget_ * Affine2D::FromMatrix(rt.LocalToWorldMatrix());
}

Vector2 UiPainter::ToTarget(const RectTransform& rt, Vector2 local) const { return LocalToTarget(rt).Apply(local); }

void UiPainter::DrawRect(const RectTransform& rt, Rect local, const Texture* texture, SDL_Rect source, Color tint,
                         bool mipmaps) {
  if (tint.a <= 0.0f || local.width == 0.0f || local.height == 0.0f) return;
  const Affine2D m = LocalToTarget(rt);
  const Vector2 corners[4] = {m.Apply({local.xMin(), local.yMax()}), m.Apply({local.xMax(), local.yMax()}),
                              m.Apply({local.xMax(), local.yMin()}), m.Apply({local.xMin(), local.yMin()})};
  Draw2D::QuadCorners(texture, source, corners, tint, clip_, mipmaps);
}

void UiPainter::DrawSliced(const RectTransform& rt, Rect local, const Texture* texture, SDL_Rect source,
                           Vector4 borderLocal, Vector4 borderSource, Color tint) {
  if (tint.a <= 0.0f || local.width <= 0.0f || local.height <= 0.0f) return;
  // Borders that do not fit shrink in proportion, as a rounded button squeezed flat would.
  const float bw = borderLocal.x + borderLocal.z, bh = borderLocal.y + borderLocal.w;
  const float sx = bw > local.width ? local.width / bw : 1.0f;
  const float sy = bh > local.height ? local.height / bh : 1.0f;
  const float s = std::min(sx, sy);
  Quad2D q;
  q.texture = texture;
  q.source = source;
  q.size = {local.width, local.height};
  // Quad space is y down from the top-left corner of the rectangle.
  q.transform = LocalToTarget(rt) * Affine2D{1, 0, 0, -1, local.xMin(), local.yMax()};
  q.tint = tint;
  q.border = {borderLocal.x * s, borderLocal.w * s, borderLocal.z * s, borderLocal.y * s};
  const Affine2D& m = q.transform;
  if (m.b == 0.0f && m.c == 0.0f && m.a > 0.0f && m.d > 0.0f) {
    // Axis-aligned: put the edges and the slice lines on whole pixels. Triangles meeting on a
    // fractional pixel column can leave a hairline seam on the software renderer.
    const float x0 = std::round(m.tx), y0 = std::round(m.ty);
    const float x1 = std::round(m.tx + m.a * q.size.x), y1 = std::round(m.ty + m.d * q.size.y);
    Vector4 px{std::round(q.border.x * m.a), std::round(q.border.y * m.d), std::round(q.border.z * m.a),
               std::round(q.border.w * m.d)};
    if (px.x + px.z > x1 - x0) px.z = std::max(0.0f, x1 - x0 - px.x);
    if (px.y + px.w > y1 - y0) px.w = std::max(0.0f, y1 - y0 - px.y);
    q.size = {x1 - x0, y1 - y0};
    q.transform = Affine2D::Translation(x0, y0);
    q.border = px;
  }
  q.sliceSource = {borderSource.x, borderSource.w, borderSource.z, borderSource.y};
  q.clip = clip_;
  Draw2D::Quad(q);
}

void UiPainter::DrawRadial(const RectTransform& rt, Rect local, const Texture* texture, SDL_Rect source, float fraction,
                           bool clockwise, Color tint) {
  fraction = Mathf::Clamp01(fraction);
  if (tint.a <= 0.0f || fraction <= 0.0f) return;
  if (fraction >= 1.0f) return DrawRect(rt, local, texture, source, tint);
  // A pie is a triangle fan from the centre; the quad path cannot draw one, so this is the
  // toolkit's only direct use of SDL_RenderGeometry. 64 segments per turn look round.
  SDL_Renderer* renderer = Display::Renderer();
  if (!renderer) return;
  const Affine2D m = LocalToTarget(rt);
  const Vector2 c = local.center();
  const float rx = local.width * 0.5f, ry = local.height * 0.5f;
  const int steps = std::max(1, static_cast<int>(std::ceil(64.0f * fraction)));
  const float total = fraction * 2.0f * Mathf::PI;
  const float sign = clockwise ? 1.0f : -1.0f;
  const float tw = texture ? static_cast<float>(texture->Width()) : 1.0f;
  const float th = texture ? static_cast<float>(texture->Height()) : 1.0f;
  const SDL_Rect full =
      (source.w > 0 && source.h > 0) ? source : SDL_Rect{0, 0, static_cast<int>(tw), static_cast<int>(th)};
  const Color32 c32 = Color32::From(tint);
  auto vertex = [&](Vector2 p) {
    const Vector2 t = m.Apply(p);
    const float u = (p.x - local.xMin()) / local.width, v = 1.0f - (p.y - local.yMin()) / local.height;
    return SDL_Vertex{
        {t.x, t.y}, {c32.r, c32.g, c32.b, c32.a}, {(full.x + u * full.w) / tw, (full.y + v * full.h) / th}};
  };
  auto edge = [&](float a) {  // angle 0 points up; the ray from the centre to the rectangle's edge
    const float dx = std::sin(a) * sign, dy = std::cos(a);
    const float t = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
    return Vector2{c.x + dx * t * rx, c.y + dy * t * ry};
  };
  std::vector<SDL_Vertex> verts;
  verts.reserve(static_cast<size_t>(steps) * 3);
  for (int i = 0; i < steps; ++i) {
    verts.push_back(vertex(c));
    verts.push_back(vertex(edge(total * i / steps)));
    verts.push_back(vertex(edge(total * (i + 1) / steps)));
  }
  if (FrameFingerprint::Active()) {
    FrameFingerprint::AddTexture(texture);
    for (const SDL_Vertex& v : verts) FrameFingerprint::Add(v);
    FrameFingerprint::Add(clip_.has_value());
    if (clip_) FrameFingerprint::Add(*clip_);
    std::vector<float> xs, ys;
    for (const SDL_Vertex& v : verts) {
      xs.push_back(v.position.x);
      ys.push_back(v.position.y);
    }
    SDL_Rect bounds = FrameFingerprint::BoundsOf(xs.data(), ys.data(), xs.size());
    if (clip_ && !SDL_IntersectRect(&bounds, &*clip_, &bounds)) bounds = {0, 0, 0, 0};
    FrameFingerprint::EndDraw(bounds);
    return;
  }
  for (int pass = 0, passes = FrameCache::Admit(); pass < passes; ++pass) {
    const FrameCache::PassClip part(pass);
    SDL_Rect oldClip;
    SDL_RenderGetClipRect(renderer, &oldClip);
    const bool hadClip = SDL_RenderIsClipEnabled(renderer);
    if (clip_) {
      const SDL_Rect clip = FrameCache::NarrowToPass(*clip_, pass);
      SDL_RenderSetClipRect(renderer, &clip);
    }
    SDL_Texture* handle = texture ? texture->HandleForDraw() : nullptr;
    if (texture && !handle) return;  // logged; a solid shape in its place would be wrong
    SDL_RenderGeometry(renderer, handle, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
    SDL_RenderSetClipRect(renderer, hadClip ? &oldClip : nullptr);
  }
}

}  // namespace Engine
