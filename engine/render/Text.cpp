/*
 * Turns UTF-8 text into white images, cached by text, font and style. Render cleans the bytes,
 * decides between one font and a mix of two, looks the result up in a least-recently-used cache
 * and, on a miss, has Surface draw it; Measure takes the same path without cache or texture. The
 * font path comes from the style or its language, with the CJK font stepping in for characters
 * from U+2E80 up that the chosen font lacks. Open fonts are shared per path and pixel size, so
 * their style is checked again before each drawing.
 */
#include "engine/render/Text.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/app/Debug.h"

namespace Engine {
namespace {

constexpr const char* kQuicksandDir = "/usr/share/fonts/truetype/quicksand/";
constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kLastResort = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr std::size_t kCacheLimit = 512;

// The open fonts are owned here until CloseAll; callers of Fonts::Get must not close them.
struct FontState {
  std::map<std::pair<std::string, int>, TTF_Font*> open;
  std::set<std::string> failed;  // logged once
  std::map<SystemLanguage, std::string> perLanguage;
};

FontState& F() {
  static FontState s;
  return s;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool IsCjkLanguage(SystemLanguage l) {
  return l == SystemLanguage::Chinese || l == SystemLanguage::ChineseSimplified ||
         l == SystemLanguage::ChineseTraditional || l == SystemLanguage::Japanese || l == SystemLanguage::Korean;
}

/// Decodes UTF-8; malformed bytes become U+FFFD.
std::vector<char32_t> Codepoints(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // n is the length announced by the lead byte: 0xE4 starts a 3-byte sequence, and E4 B8 AD
    // builds up as 0x4, 0x138, 0x4E2D. A stray continuation byte gets 0, and like a sequence
    // running past the end it gives one U+FFFD.
    int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    bool ok = true;
    for (int k = 1; k < n; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so a good character after a broken one survives: C3 41
      // gives U+FFFD and then A.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += n;
  }
  return out;
}

// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Sanitized(std::string_view s) {
  std::string out;
  for (char32_t cp : Codepoints(s)) AppendUtf8(out, cp);
  return out;
}

struct CacheEntry {
  std::string key;
  TextImage image;
};

// index points into lru. List iterators stay valid when entries move to the front or others are
// removed, so the two only have to gain and lose entries together. Each entry repeats its key so
// that eviction can find it in index.
struct TextCache {
  std::list<CacheEntry> lru;  // most recent first
  std::unordered_map<std::string, std::list<CacheEntry>::iterator> index;
};

TextCache& C() {
  static TextCache c;
  return c;
}

std::string CacheKey(const std::string& text, const std::string& font, const TextStyle& st) {
  // The text comes last, since it may hold any character. The language is left out because it acts
  // only through the font, which is part of the key.
  return font + '\x1f' + std::to_string(st.pixelSize) + '\x1f' + std::to_string(static_cast<int>(st.weight)) + '\x1f' +
         std::to_string(st.wrapWidth) + '\x1f' + std::to_string(static_cast<int>(st.align)) + '\x1f' + text;
}

/// The font style a text is drawn in: the CJK font has one weight, so bold text in it is
/// emboldened and Chinese and Japanese labels are as strong as the Latin ones beside them.
void ApplyWeight(TTF_Font* font, bool cjk, FontWeight weight) {
  const int style = cjk && weight == FontWeight::Bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  // The style belongs to the open font, which regular and bold text of one path and size share.
  // Setting it makes SDL_ttf drop the glyphs it has rendered, hence the test.
  if (TTF_GetFontStyle(font) != style) TTF_SetFontStyle(font, style);
}

/// White text on transparent, or null for empty text.
SDL_Surface* RenderSurface(const std::string& text, const std::string& fontPath, const TextStyle& st, int* lineHeight) {
  TTF_Font* font = Fonts::Get(fontPath, st.pixelSize);
  if (!font || text.empty()) return nullptr;
  *lineHeight = TTF_FontLineSkip(font);
  ApplyWeight(font, fontPath == kCjkFont, st.weight);
  const int align = st.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                    : st.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_LEFT;
  TTF_SetFontWrappedAlign(font, align);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                  static_cast<Uint32>(st.wrapWidth > 0 ? st.wrapWidth : 0));
  if (!s) Debug::LogError(std::string("could not render text: ") + TTF_GetError());
  return s;
}

// The bound is broad: everything from U+2E80 up counts, and so does the U+FFFD that stands for
// malformed bytes.
bool IsCjkCodepoint(char32_t cp) { return cp >= 0x2E80; }

std::string Utf8(const std::vector<char32_t>& cps, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) AppendUtf8(out, cps[i]);
  return out;
}

/// Text mixing characters of the UI font with CJK characters it lacks: each character is drawn
/// in the font that has it (the UI font first), on common baselines, wrapped at the wrapping
/// width (at spaces, and between CJK characters). Null when a font is missing.
SDL_Surface* RenderMixed(const std::string& text, const std::string& primaryPath, const TextStyle& st,
                         int* lineHeight) {
  TTF_Font* primary = Fonts::Get(primaryPath, st.pixelSize);
  TTF_Font* cjk = Fonts::Get(kCjkFont, st.pixelSize);
  if (!primary || !cjk) return nullptr;
  ApplyWeight(primary, false, st.weight);
  ApplyWeight(cjk, true, st.weight);
  const std::vector<char32_t> cps = Codepoints(text);
  auto fontOf = [&](char32_t cp) {
    return IsCjkCodepoint(cp) && !TTF_GlyphIsProvided32(primary, static_cast<Uint32>(cp)) ? cjk : primary;
  };
  // Runs of one font within [from, to).
  auto forRuns = [&](std::size_t from, std::size_t to, auto&& visit) {
    std::size_t start = from;
    // i goes on to the end position itself to close the final run; i == to is tested first, so
    // cps[to] is not read.
    for (std::size_t i = from + 1; i <= to; ++i)
      if (i == to || fontOf(cps[i]) != fontOf(cps[start])) {
        visit(fontOf(cps[start]), Utf8(cps, start, i));
        start = i;
      }
  };
  auto widthOf = [&](std::size_t from, std::size_t to) {
    int w = 0;
    if (from < to)
      forRuns(from, to, [&](TTF_Font* f, const std::string& s) {
        int rw = 0, rh = 0;
        TTF_SizeUTF8(f, s.c_str(), &rw, &rh);
        w += rw;
      });
    return w;
  };
  // Lines: at line feeds, and at the last break that keeps a line within the wrapping width.
  std::vector<std::pair<std::size_t, std::size_t>> lines;
  std::size_t start = 0, lastBreak = 0;
  bool canBreak = false;
  for (std::size_t i = 0; i <= cps.size(); ++i) {
    if (i == cps.size() || cps[i] == U'\n') {
      // The piece since the last break has not been measured yet, so the end of a paragraph may
      // wrap once more. With room for "aa bb" only, "aa bb cc" has breaks at 2 and 5, is too wide
      // at 8, and gives the lines [0, 5) and [6, 8); the space at 5 is dropped.
      if (st.wrapWidth > 0 && canBreak && widthOf(start, i) > st.wrapWidth) {
        lines.emplace_back(start, lastBreak);
        start = cps[lastBreak] == U' ' ? lastBreak + 1 : lastBreak;
      }
      lines.emplace_back(start, i);
      start = i + 1;
      canBreak = false;
      continue;
    }
    const bool breakHere = cps[i] == U' ' || (i > start && (IsCjkCodepoint(cps[i]) || IsCjkCodepoint(cps[i - 1])));
    if (breakHere && i > start) {
      // The line ends at the previous break, not here, because the text up to here is already too
      // wide. Without an earlier break a long word stays whole and sticks out past wrapWidth.
      if (st.wrapWidth > 0 && canBreak && widthOf(start, i) > st.wrapWidth) {
        lines.emplace_back(start, lastBreak);
        start = cps[lastBreak] == U' ' ? lastBreak + 1 : lastBreak;
      }
      lastBreak = i;
      canBreak = lastBreak > start;
    }
  }
  const int skip = std::max(TTF_FontLineSkip(primary), TTF_FontLineSkip(cjk));
  const int ascent = std::max(TTF_FontAscent(primary), TTF_FontAscent(cjk));
  *lineHeight = skip;
  int width = 1;
  for (const auto& [from, to] : lines) width = std::max(width, widthOf(from, to));
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, std::max(1, skip * static_cast<int>(lines.size())), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Transparent white, not black: pixels that no run covers then have the glyphs' colour, and
  // filtered scaling does not darken the edges.
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const auto [from, to] = lines[l];
    const int lw = widthOf(from, to);
    int x = st.align == TextAlign::Center ? (width - lw) / 2 : st.align == TextAlign::Right ? width - lw : 0;
    if (from >= to) continue;
    forRuns(from, to, [&](TTF_Font* f, const std::string& s) {
      SDL_Surface* run = TTF_RenderUTF8_Blended(f, s.c_str(), white);
      if (!run) return;
      SDL_SetSurfaceBlendMode(run, SDL_BLENDMODE_NONE);  // the runs do not overlap: copy them
      // Puts each font's baseline at the larger ascent: with ascents of 20 and 16, the run of the
      // smaller font starts 4 pixels lower.
      SDL_Rect at{x, static_cast<int>(l) * skip + ascent - TTF_FontAscent(f), run->w, run->h};
      SDL_BlitSurface(run, nullptr, out, &at);
      x += run->w;
      SDL_FreeSurface(run);
    });
  }
  return out;
}

/// Whether the text mixes characters of the UI font with CJK characters it lacks.
bool NeedsMixing(std::string_view text, const std::string& primaryPath, int pixelSize) {
  if (primaryPath == kCjkFont) return false;
  TTF_Font* font = Fonts::Get(primaryPath, pixelSize > 0 ? pixelSize : 1);
  if (!font) return false;
  // Spaces, line feeds and CJK characters the font does have count for neither side. Text with
  // missing but no own characters is left to ResolveFont, which picks the CJK font for all of it.
  bool own = false, missing = false;
  for (char32_t cp : Codepoints(text)) {
    if (cp == U' ' || cp == U'\n') continue;
    if (IsCjkCodepoint(cp) && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)))
      missing = true;
    else if (!IsCjkCodepoint(cp))
      own = true;
  }
  return own && missing;
}

std::string PrimaryFont(const TextStyle& style) {
  return style.fontPath.empty() ? Fonts::FontPathFor(style.language, style.weight) : style.fontPath;
}

/// The surface of a text: one font, or each character in the font that has it.
SDL_Surface* Surface(const std::string& text, const TextStyle& style, int* lineHeight) {
  const std::string primary = PrimaryFont(style);
  if (NeedsMixing(text, primary, style.pixelSize)) return RenderMixed(text, primary, style, lineHeight);
  return RenderSurface(text, TextRenderer::ResolveFont(text, style), style, lineHeight);
}

}  // namespace

std::string Fonts::DefaultFontPath(FontWeight weight) {
  const std::string path =
      std::string(kQuicksandDir) + (weight == FontWeight::Bold ? "Quicksand-Bold.ttf" : "Quicksand-Medium.ttf");
  return Exists(path) ? path : std::string(kLastResort);
}

std::string Fonts::CjkFontPath() { return kCjkFont; }

std::string Fonts::FontPathFor(SystemLanguage language, FontWeight weight) {
  auto& per = F().perLanguage;
  // A font set for the language wins over the CJK rule and is used for both weights.
  if (auto it = per.find(language); it != per.end()) return it->second;
  if (IsCjkLanguage(language)) return CjkFontPath();
  return DefaultFontPath(weight);
}

// Cached texts need no clearing here: their keys hold the resolved path, so a new font leads to
// new entries.
void Fonts::SetFontFor(SystemLanguage language, std::string path) { F().perLanguage[language] = std::move(path); }

TTF_Font* Fonts::Get(const std::string& path, int pixelSize) {
  auto& f = F();
  if (pixelSize <= 0) pixelSize = 1;
  if (auto it = f.open.find({path, pixelSize}); it != f.open.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Debug::LogError(std::string("could not start the text renderer: ") + TTF_GetError());
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    // Only the message is limited to once per path; opening is tried again at each call.
    if (f.failed.insert(path).second) Debug::LogError("could not open the font " + path + ": " + TTF_GetError());
    return nullptr;
  }
  f.open[{path, pixelSize}] = font;
  return font;
}

// Font pointers got from Get are invalid after this. Forgetting the failures lets them be logged
// again, while the per-language choices stay.
void Fonts::CloseAll() {
  TextRenderer::ClearCache();
  auto& f = F();
  for (auto& [key, font] : f.open) TTF_CloseFont(font);
  f.open.clear();
  f.failed.clear();
}

std::string TextRenderer::ResolveFont(std::string_view utf8, const TextStyle& style) {
  std::string path = style.fontPath.empty() ? Fonts::FontPathFor(style.language, style.weight) : style.fontPath;
  if (path == Fonts::CjkFontPath()) return path;
  TTF_Font* font = Fonts::Get(path, style.pixelSize > 0 ? style.pixelSize : 1);
  // One missing character from U+2E80 up is enough to switch the whole text; characters below that
  // are not checked.
  for (char32_t cp : Codepoints(utf8)) {
    if (cp < 0x2E80) continue;
    if (!font || !TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) return Fonts::CjkFontPath();
  }
  return font ? path : Fonts::CjkFontPath();
}

TextImage TextRenderer::Render(std::string_view utf8, const TextStyle& style) {
  const std::string text = Sanitized(utf8);
  if (text.empty()) return {};
  const std::string primary = PrimaryFont(style);
  // The same test as in Surface, on the same cleaned text, so the key matches the way the text
  // will be drawn.
  const std::string font = NeedsMixing(text, primary, style.pixelSize) ? "mixed:" + primary : ResolveFont(text, style);
  const std::string key = CacheKey(text, font, style);
  auto& c = C();
  if (auto it = c.index.find(key); it != c.index.end()) {
    c.lru.splice(c.lru.begin(), c.lru, it->second);
    return it->second->image;
  }
  int lineHeight = 0;
  SDL_Surface* s = Surface(text, style, &lineHeight);
  if (!s) return {};
  TextImage img;
  img.texture = Texture::FromSurface(s, text.substr(0, 32));
  img.width = s->w;
  img.height = s->h;
  img.lineHeight = lineHeight;
  // Rounded to the nearest whole count, since the surface height need not be an exact multiple: 58
  // pixels at 20 a line give (58 + 10) / 20 = 3.
  img.lineCount = lineHeight > 0 ? std::max(1, (s->h + lineHeight / 2) / lineHeight) : 1;
  SDL_FreeSurface(s);
  if (!img.texture) return {};
  c.lru.push_front({key, img});
  c.index[key] = c.lru.begin();
  while (c.lru.size() > kCacheLimit) {
    // The index entry goes first, because its key is read from the list entry.
    c.index.erase(c.lru.back().key);
    c.lru.pop_back();
  }
  return img;
}

Vector2Int TextRenderer::Measure(std::string_view utf8, const TextStyle& style) {
  const std::string text = Sanitized(utf8);
  if (text.empty()) return {0, 0};
  int lineHeight = 0;
  // Drawing the whole surface makes the size agree with what Render returns, at the cost of a full
  // drawing per call.
  SDL_Surface* s = Surface(text, style, &lineHeight);
  if (!s) return {0, 0};
  Vector2Int size{s->w, s->h};
  SDL_FreeSurface(s);
  return size;
}

void TextRenderer::ClearCache() {
  C().lru.clear();
  C().index.clear();
}

int TextRenderer::CacheSize() { return static_cast<int>(C().lru.size()); }

}  // namespace Engine
