/*
 * Lays out and draws one string inside its rectangle, converting between canvas units and pixels.
 * Measuring and drawing start from the pixels per unit, build a style with the best-fit size and
 * wrapping width, and let TextRenderer work in pixels; dividing by the same factor returns to
 * local units. Drawing, overflow tests and carets share that font size, so they agree with each
 * other. Local y points up, so text blocks hang down from yMax.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

// An orthographic camera shows twice its size in height, so a 1080-pixel view at size 5 gives 108
// pixels per world unit, times the transform's x scale. Mirrored scales count by magnitude.
float Text::PixelsPerUnit() const {
  const RectTransform* rt = GetRectTransform();
  float s = rt ? std::fabs(rt->LossyScale().x) : 1.0f;
  // On a world-space canvas one world unit is as many pixels as the main camera shows it.
  if (const Canvas* c = GetCanvas(); c && c->RootCanvas()->GetRenderMode() == RenderMode::WorldSpace)
    if (const Camera* cam = Camera::main(); cam && cam->OrthographicSize() > 0.0f)
      s *= cam->PixelRect().height / (2.0f * cam->OrthographicSize());
  // Callers divide by this, so a scale collapsed to about zero yields 1 instead.
  return s > 0.0001f ? s : 1.0f;
}

namespace {
// At least 1, because a width of 0 stands for no wrapping.
int WrapWidth(float width, float ppu) { return std::max(1, static_cast<int>(width * ppu)); }
}  // namespace

TextStyle Text::StyleFor(float ppu) const { return StyleAt(ppu, FittedFontSize()); }

// Takes the size as an argument because FittedFontSize tries sizes through here; StyleFor would
// call it back without end.
TextStyle Text::StyleAt(float ppu, int fontSize) const {
  TextStyle style;
  style.fontPath = fontPath_;
  style.language = language_;
  style.pixelSize = std::max(1, Mathf::RoundToInt(fontSize * ppu));
  style.weight = weight_;
  const float x = AnchorFractionX(alignment_);
  style.align = x < 0.25f ? TextAlign::Left : (x > 0.75f ? TextAlign::Right : TextAlign::Center);
  if (overflow_ == Overflow::Wrap && GetRectTransform())
    style.wrapWidth = WrapWidth(GetRectTransform()->GetRect().width, ppu);
  return style;
}

bool Text::FitsAt(const TextStyle& style, float ppu) const {
  const RectTransform* rt = GetRectTransform();
  if (!rt) return true;
  const Rect r = rt->GetRect();
  const Vector2Int px = TextRenderer::Measure(text_, style);
  return px.x <= r.width * ppu + 1.0f && px.y <= r.height * ppu + 1.0f;
}

int Text::FittedFontSize() const {
  const RectTransform* rt = GetRectTransform();
  if (bestFitMin_ <= 0 || bestFitMin_ >= fontSize_ || text_.empty() || !rt) return fontSize_;
  const float ppu = PixelsPerUnit();
  const Rect r = rt->GetRect();
  const Vector2 rect{r.width, r.height};
  if (fit_.fitted > 0 && fit_.text == text_ && fit_.rect == rect && fit_.ppu == ppu && fit_.fontSize == fontSize_ &&
      fit_.minSize == bestFitMin_ && fit_.weight == weight_ && fit_.language == language_ && fit_.fontPath == fontPath_)
    return fit_.fitted;
  // Large fonts shrink in coarser steps, which limits the measuring: 72 goes to 69, then 66, while
  // sizes below 48 go down by 1.
  const int step = std::max(1, fontSize_ / 24);
  int fitted = 0;
  // On one line, as small as the floor allows; then wrapped, as large as fits.
  for (int size = fontSize_; size >= bestFitMin_ && fitted == 0; size -= step) {
    TextStyle style = StyleAt(ppu, size);
    // A wrapping text counts as one line only within its wrapping width, or it is drawn on two.
    const int wrapAt = style.wrapWidth;
    style.wrapWidth = 0;
    if (FitsAt(style, ppu) && (wrapAt == 0 || TextRenderer::Measure(text_, style).x <= wrapAt)) fitted = size;
  }
  if (overflow_ == Overflow::Wrap)
    for (int size = fontSize_; size >= bestFitMin_ && fitted == 0; size -= step) {
      TextStyle style = StyleAt(ppu, size);
      style.wrapWidth = WrapWidth(r.width, ppu);
      if (FitsAt(style, ppu)) fitted = size;
    }
  // Reached when nothing fits, or when the steps jump past the floor: from 72 with a floor of 20,
  // the last size tried is 21 and the answer is 20.
  if (fitted == 0) fitted = bestFitMin_;
  fit_ = {text_, rect, ppu, fontSize_, bestFitMin_, weight_, language_, fontPath_, fitted};
  return fitted;
}

bool Text::Overflows() const {
  if (text_.empty() || !GetRectTransform()) return false;
  const float ppu = PixelsPerUnit();
  return !FitsAt(StyleFor(ppu), ppu);
}

Vector2 Text::PreferredSize() const {
  if (text_.empty()) return {};
  const float ppu = PixelsPerUnit();
  TextStyle style = StyleFor(ppu);
  // Only line feeds break the text here, but the font size is still the one fitted to the current
  // rectangle.
  style.wrapWidth = 0;
  const Vector2Int px = TextRenderer::Measure(text_, style);
  return {px.x / ppu, px.y / ppu};
}

Rect Text::TextRect() const {
  const RectTransform* rt = GetRectTransform();
  if (!rt) return {};
  const Rect r = rt->GetRect();
  const float ppu = PixelsPerUnit();
  // Empty text has no width but keeps the height of a sample line, so its caret can still be seen.
  const Vector2Int px = text_.empty() ? Vector2Int{0, TextRenderer::Measure("Ag", StyleFor(ppu)).y}
                                      : TextRenderer::Measure(text_, StyleFor(ppu));
  const float w = px.x / ppu, h = px.y / ppu;
  const float fx = AnchorFractionX(alignment_), fy = AnchorFractionFromTop(alignment_);
  // The anchor fraction shares out the free space: text 80 wide centred in 200 starts 60 from the
  // left. For text wider than the rectangle the space is negative, and it hangs over.
  const float x = r.xMin() + (r.width - w) * fx;
  const float top = r.yMax() - (r.height - h) * fy;
  return {x, top - h, w, h};
}

Rect Text::CaretRect(size_t byteIndex) const {
  byteIndex = std::min(byteIndex, text_.size());
  const Rect tr = TextRect();
  const float ppu = PixelsPerUnit();
  TextStyle style = StyleFor(ppu);
  const int wrap = style.wrapWidth;
  style.wrapWidth = 0;
  auto width = [&](size_t from, size_t to) {
    return static_cast<float>(TextRenderer::Measure(std::string_view(text_).substr(from, to - from), style).x);
  };
  // The lines as the renderer breaks them: at line feeds, and at the last space that keeps a
  // line within the wrapping width.
  std::vector<std::pair<size_t, size_t>> lines;
  size_t start = 0, lastSpace = std::string::npos;
  for (size_t i = 0; i <= text_.size(); ++i) {
    const bool end = i == text_.size();
    if (!end && text_[i] != ' ' && text_[i] != '\n') continue;
    // With room for five characters, "aa bb cc" is found too wide when i reaches the end at 8; the
    // line closes at the space at 5 and the next starts at 6. A word wider than the limit stays
    // whole.
    if (wrap > 0 && lastSpace != std::string::npos && width(start, i) > static_cast<float>(wrap)) {
      lines.emplace_back(start, lastSpace);
      start = lastSpace + 1;
    }
    if (!end && text_[i] == '\n') {
      lines.emplace_back(start, i);
      start = i + 1;
      // A space before the line feed must not break the line after it.
      lastSpace = std::string::npos;
    } else {
      lastSpace = i;
    }
  }
  lines.emplace_back(start, text_.size());
  // An index on the break itself belongs to the line above: in "aa bb cc", 5 ends the first line
  // and 6 starts the second.
  size_t k = 0;
  while (k + 1 < lines.size() && byteIndex > lines[k].second) ++k;
  const auto [from, to] = lines[k];
  const float lineWidth = width(from, to) / ppu;
  const float x =
      tr.xMin() + (tr.width - lineWidth) * AnchorFractionX(alignment_) + width(from, std::max(from, byteIndex)) / ppu;
  const float lineHeight = tr.height / static_cast<float>(lines.size());
  return {x, tr.yMax() - lineHeight * static_cast<float>(k + 1), 0, lineHeight};
}

// Measures the text before the index as it stands, without the alignment and wrapping that
// CaretRect accounts for.
float Text::CaretX(size_t byteIndex) const {
  byteIndex = std::min(byteIndex, text_.size());
  const float ppu = PixelsPerUnit();
  TextStyle style = StyleFor(ppu);
  style.wrapWidth = 0;
  return TextRenderer::Measure(std::string_view(text_).substr(0, byteIndex), style).x / ppu;
}

void Text::OnDraw(UiPainter& painter) {
  const RectTransform* rt = GetRectTransform();
  if (!rt || text_.empty()) return;
  const float ppu = PixelsPerUnit();
  const TextImage img = TextRenderer::Render(text_, StyleFor(ppu));
  if (!img.texture) return;
  const Rect r = rt->GetRect();
  const float w = img.width / ppu, h = img.height / ppu;
  const float fx = AnchorFractionX(alignment_), fy = AnchorFractionFromTop(alignment_);
  // Snap to whole pixels so glyphs stay crisp.
  const float x = std::round((r.xMin() + (r.width - w) * fx) * ppu) / ppu;
  const float top = std::round((r.yMax() - (r.height - h) * fy) * ppu) / ppu;
  painter.DrawRect(*rt, Rect{x, top - h, w, h}, img.texture.get(), SDL_Rect{0, 0, img.width, img.height},
                   EffectiveColor());
}

}  // namespace Engine
