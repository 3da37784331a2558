#pragma once
// Text: a string drawn inside its rectangle in a font size given in canvas units, so it keeps
// its size relative to the design screen at any window size. Rendered sharp at the pixel size
// it ends up on screen. With best fit a text too long for its rectangle is drawn smaller, down
// to a floor: on one line when that fits, else wrapped (a translation longer than the English
// keeps to its button).
#include <string>

#include "engine/render/Text.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTypes.h"

namespace Engine {

class Text : public Graphic {
 public:
  enum class Overflow { Wrap, Overflow };

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  /// Size of the font in canvas units.
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size > 1 ? size : 1; }
  FontWeight FontStyle() const { return weight_; }
  void SetFontStyle(FontWeight w) { weight_ = w; }
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  Overflow HorizontalOverflow() const { return overflow_; }
  void SetHorizontalOverflow(Overflow o) { overflow_ = o; }
  SystemLanguage Language() const { return language_; }
  void SetLanguage(SystemLanguage l) { language_ = l; }
  /// Font file; empty = the font of the language.
  const std::string& FontPath() const { return fontPath_; }
  void SetFontPath(std::string path) { fontPath_ = std::move(path); }

  /// Best fit: shrinks the text to fit its rectangle, down to minSize canvas units (0: off).
  void SetBestFit(int minSize) { bestFitMin_ = minSize > 0 ? minSize : 0; }
  int BestFitMinSize() const { return bestFitMin_; }
  /// The size the text is drawn at: FontSize(), or smaller where best fit shrinks it.
  int FittedFontSize() const;
  /// True when the text as drawn runs over its rectangle (wider or taller than it).
  bool Overflows() const;

  /// Size of the whole text in canvas units (wrapped at the rectangle's width when wrapping).
  Vector2 PreferredSize() const override;
  /// x of the caret before byte index (UTF-8) of the first line, in local units from the
  /// rectangle's left edge where the text starts.
  float CaretX(size_t byteIndex) const;
  /// Where a caret before byte index (UTF-8) stands in the drawn text, wrapping included: a
  /// local rectangle one line high at the caret's x (width 0).
  Rect CaretRect(size_t byteIndex) const;
  /// Local rectangle the rendered text occupies (for carets and selections).
  Rect TextRect() const;

 protected:
  void OnDraw(UiPainter& painter) override;

 private:
  float PixelsPerUnit() const;
  TextStyle StyleFor(float pixelsPerUnit) const;
  TextStyle StyleAt(float pixelsPerUnit, int fontSize) const;
  /// Whether the text fits the rectangle at that style (pixels, with a pixel of slack).
  bool FitsAt(const TextStyle& style, float pixelsPerUnit) const;
  std::string text_;
  int fontSize_ = 36;
  FontWeight weight_ = FontWeight::Regular;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  Overflow overflow_ = Overflow::Wrap;
  SystemLanguage language_ = SystemLanguage::English;
  std::string fontPath_;
  int bestFitMin_ = 0;
  // The last fit, so it is measured again only when something it depends on changed.
  struct FitMemo {
    std::string text;
    Vector2 rect;
    float ppu = 0;
    int fontSize = 0, minSize = 0;
    FontWeight weight = FontWeight::Regular;
    SystemLanguage language = SystemLanguage::English;
    std::string fontPath;
    int fitted = 0;
  };
  mutable FitMemo fit_;
};

}  // namespace Engine
