#pragma once
// Text drawing: UTF-8 strings rendered by SDL2_ttf into textures, cached by content and
// style. Fonts come from the installed Debian fonts: Quicksand for the UI, WenQuanYi Micro
// Hei for Chinese, Japanese and Korean; each language can name its own font. CJK text that
// the chosen font lacks is drawn in the CJK font; in a text that mixes it with Latin, only the
// CJK characters are (each character in the font that has it), so the Latin keeps its face.
//
// Rendered textures hold WHITE glyphs with alpha coverage: draw them with the text colour as
// the tint (Quad2D::tint). That way one cached texture serves every colour.
#include <memory>
#include <string>
#include <string_view>

#include "engine/app/SystemLanguage.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

struct _TTF_Font;

namespace Engine {

enum class TextAlign { Left, Center, Right };
enum class FontWeight { Regular, Bold };

struct TextStyle {
  /// Font file; empty = the font of language.
  std::string fontPath;
  SystemLanguage language = SystemLanguage::English;
  int pixelSize = 36;
  FontWeight weight = FontWeight::Regular;
  /// Lines are wrapped at this width in pixels (0 = only at '\n').
  int wrapWidth = 0;
  TextAlign align = TextAlign::Left;
  bool operator==(const TextStyle&) const = default;
};

/// A rendered string. texture is null for empty text.
struct TextImage {
  TexturePtr texture;
  int width = 0;
  int height = 0;
  int lineCount = 0;
  int lineHeight = 0;
};

class Fonts {
 public:
  /// The UI font (Quicksand Medium; Bold for FontWeight::Bold).
  static std::string DefaultFontPath(FontWeight weight = FontWeight::Regular);
  static std::string CjkFontPath();
  /// Font of a language (its own if set, CJK languages the CJK font, others the default).
  static std::string FontPathFor(SystemLanguage language, FontWeight weight = FontWeight::Regular);
  static void SetFontFor(SystemLanguage language, std::string path);
  /// An open font of that file and pixel size, cached; null (error logged once) if unusable.
  static _TTF_Font* Get(const std::string& path, int pixelSize);
  /// Closes every cached font (at shutdown and between tests).
  static void CloseAll();
};

class TextRenderer {
 public:
  /// Renders text (UTF-8) with style; cached, so the same call returns the same texture.
  /// Needs the display. Invalid UTF-8 bytes show as U+FFFD.
  static TextImage Render(std::string_view utf8, const TextStyle& style);
  /// Size the text would have, without rendering.
  static Vector2Int Measure(std::string_view utf8, const TextStyle& style);
  /// Drops every cached texture.
  static void ClearCache();
  /// Number of cached strings (tests).
  static int CacheSize();
  /// The font file a text in one font would use for this style (fallback included); a text
  /// mixing Latin and CJK draws its Latin in the style's font and its CJK in this one.
  static std::string ResolveFont(std::string_view utf8, const TextStyle& style);
};

}  // namespace Engine
