/*
 * Draws sprites and raw textures into the rectangles of their transforms. For a sprite, the
 * rectangle is first narrowed to keep its proportions, then cut to the filled part, and the image
 * type decides which painter call gets it together with the matching source pixels. Local
 * rectangles have y up while source rectangles count from the top, so vertical positions are
 * flipped on the way. Without a picture, the painter gets a null texture and only the tint.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

namespace {
SDL_Rect ToSdl(const Rect& r) {
  return {Mathf::RoundToInt(r.x), Mathf::RoundToInt(r.y), Mathf::RoundToInt(r.width), Mathf::RoundToInt(r.height)};
}
}  // namespace

void UiImage::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

// Scales pixels by 100 over the sprite's own density: 200 pixels at 50 per unit become 400 units.
Vector2 UiImage::PreferredSize() const {
  const SpritePtr& sprite = GetSprite();
  if (!sprite) return {};
  const float k = 100.0f / sprite->PixelsPerUnit();
  return {sprite->GetRect().width * k, sprite->GetRect().height * k};
}

void UiImage::SetNativeSize() {
  RectTransform* rt = GetRectTransform();
  if (!rt || !GetSprite()) return;
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta(PreferredSize());
}

// The smaller of the two ratios wins, so the whole sprite stays visible: 200 by 100 in a 100 by
// 100 rectangle is drawn 100 by 50, centred. The image must have a RectTransform.
Rect UiImage::DrawRectLocal() const {
  Rect r = GetRectTransform()->GetRect();
  if (preserveAspect_ && sprite_ && type_ != Type::Sliced && r.width > 0 && r.height > 0) {
    const Vector2 s = PreferredSize();
    if (s.x > 0 && s.y > 0) {
      const float k = std::min(r.width / s.x, r.height / s.y);
      const Vector2 size{s.x * k, s.y * k};
      r = Rect{r.center() - size * 0.5f, size};
    }
  }
  return r;
}

// A quarter of a 200-wide rectangle is 50 wide, ending at xMax when filled from the end. A radial
// fill is no rectangle, so it reports the whole area.
Rect UiImage::FilledRect() const {
  Rect r = DrawRectLocal();
  if (type_ != Type::Filled || fillMethod_ == FillMethod::Radial360) return r;
  const bool fromEnd = fillOrigin_ == FillOrigin::End;
  if (fillMethod_ == FillMethod::Horizontal) {
    const float w = r.width * fillAmount_;
    return {fromEnd ? r.xMax() - w : r.xMin(), r.yMin(), w, r.height};
  }
  const float h = r.height * fillAmount_;
  return {r.xMin(), fromEnd ? r.yMax() - h : r.yMin(), r.width, h};
}

void UiImage::OnDraw(UiPainter& painter) {
  const RectTransform* rt = GetRectTransform();
  if (!rt) return;
  if (sprite_ && !sprite_->HasVisiblePixels()) return;  // an empty picture: nothing to draw
  const Color tint = EffectiveColor();
  const Texture* tex = sprite_ ? sprite_->GetTexture().get() : nullptr;
  const Rect spriteRect = sprite_ ? sprite_->GetRect() : Rect{};
  const SDL_Rect source = ToSdl(spriteRect);
  const Rect full = DrawRectLocal();

  switch (type_) {
    case Type::Simple:
      painter.DrawRect(*rt, full, tex, source, tint, mipmaps_);
      return;
    case Type::Sliced: {
      if (!sprite_ || !sprite_->HasBorder()) {
        painter.DrawRect(*rt, full, tex, source, tint, mipmaps_);
        return;
      }
      const Vector4 b = sprite_->Border();  // left, bottom, right, top in pixels
      // Only the drawn border is scaled; the source border stays in sprite pixels. A 20-pixel
      // border at 100 pixels per unit and multiplier 2 is drawn 10 units thick.
      const float k = 100.0f / sprite_->PixelsPerUnit() / ppuMultiplier_;
      painter.DrawSliced(*rt, full, tex, source, {b.x * k, b.y * k, b.z * k, b.w * k}, b, tint);
      return;
    }
    case Type::Filled: {
      if (fillAmount_ <= 0.0f) return;
      if (fillMethod_ == FillMethod::Radial360) {
        painter.DrawRadial(*rt, full, tex, source, fillAmount_, fillClockwise_, tint);
        return;
      }
      const Rect part = FilledRect();
      if (sprite_ && sprite_->HasBorder()) {
        // A 9-sliced sprite fills by growing: a progress bar keeps its rounded ends.
        const Vector4 b = sprite_->Border();
        const float k = 100.0f / sprite_->PixelsPerUnit() / ppuMultiplier_;
        // When the part is narrower than its two borders, DrawSliced shrinks them: borders of 8
        // and 8 in a part 8 wide become 4 each.
        painter.DrawSliced(*rt, part, tex, source, {b.x * k, b.y * k, b.z * k, b.w * k}, b, tint);
        return;
      }
      // Show the same fraction of the sprite, from the same side.
      Rect src = spriteRect;
      if (sprite_ && full.width > 0 && full.height > 0) {
        // Fractions of the full rectangle, with v measured from the top like the source. Filled to
        // a quarter from the bottom, v runs from 0.75 to 1, the lowest quarter of the sprite.
        const float u0 = (part.xMin() - full.xMin()) / full.width, u1 = (part.xMax() - full.xMin()) / full.width;
        const float v0 = (full.yMax() - part.yMax()) / full.height, v1 = (full.yMax() - part.yMin()) / full.height;
        src = Rect::MinMax(spriteRect.x + u0 * spriteRect.width, spriteRect.y + v0 * spriteRect.height,
                           spriteRect.x + u1 * spriteRect.width, spriteRect.y + v1 * spriteRect.height);
      }
      painter.DrawRect(*rt, part, tex, ToSdl(src), tint);
      return;
    }
  }
}

Vector2 RawImage::PreferredSize() const {
  if (!texture_) return {};
  return {texture_->Width() * uv_.width, texture_->Height() * uv_.height};
}

void RawImage::SetNativeSize() {
  RectTransform* rt = GetRectTransform();
  if (!rt || !texture_) return;
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta(PreferredSize());
}

void RawImage::OnDraw(UiPainter& painter) {
  const RectTransform* rt = GetRectTransform();
  if (!rt) return;
  SDL_Rect src{0, 0, 0, 0};
  if (texture_) {
    const float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    // Flips the bottom-left region to a top-left source: a region of height 0.25 at y 0 in a
    // 400-pixel texture starts at row 300 and is 100 high.
    src = ToSdl(Rect{uv_.x * w, (1.0f - uv_.y - uv_.height) * h, uv_.width * w, uv_.height * h});
  }
  painter.DrawRect(*rt, rt->GetRect(), texture_.get(), src, EffectiveColor());
}

}  // namespace Engine
