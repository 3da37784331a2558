// Text rendering: cached textures, wrapping, alignment and the CJK fallback font.
#include <gtest/gtest.h>

#include "engine/render/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace Engine;

// Renders and measures strings through TextRenderer and checks the resulting textures, line
// counts, sizes and chosen fonts. A TextStyle carries size, wrap width and language into each
// call, and the tests change one style step by step, so later checks depend on the values set
// before them. Fonts opened on the way are closed after each test, ahead of the base fixture's own
// teardown.
class TextTest : public Testing::RenderFixture {
 protected:
  void TearDown() override {
    Fonts::CloseAll();
    RenderFixture::TearDown();
  }
};

TEST_F(TextTest, RendersCachedWhiteTextThatWrapsAtTheGivenWidth) {
  TextStyle style;
  style.pixelSize = 24;
  const TextImage one = TextRenderer::Render("Hello there, friends", style);
  ASSERT_TRUE(one.texture);
  EXPECT_EQ(one.lineCount, 1);
  // Compares texture pointers, not pixels: an equal text and style must give back the very same
  // texture.
  EXPECT_EQ(TextRenderer::Render("Hello there, friends", style).texture, one.texture) << "cached";
  const Image px = one.texture->ReadPixels();
  int brightest = 0;
  // Only fully opaque pixels count, which leaves out the blended edges of the glyphs.
  for (int y = 0; y < px.height; ++y)
    for (int x = 0; x < px.width; ++x)
      if (px.At(x, y).a == 255) brightest = std::max(brightest, static_cast<int>(px.At(x, y).r));
  EXPECT_EQ(brightest, 255) << "glyphs are white so a tint colours them";

  // Half the one-line width cannot hold the text on a single line, so at least two lines must
  // result.
  style.wrapWidth = one.width / 2;
  const TextImage wrapped = TextRenderer::Render("Hello there, friends", style);
  EXPECT_GE(wrapped.lineCount, 2);
  EXPECT_LE(wrapped.width, style.wrapWidth);
  // Measure has to agree with Render on the wrapped size too, or layouts built on it would not
  // match the picture.
  EXPECT_EQ(TextRenderer::Measure("Hello there, friends", style), (Vector2Int{wrapped.width, wrapped.height}));
  EXPECT_FALSE(TextRenderer::Render("", style).texture);
  EXPECT_TRUE(TextRenderer::Render("bad \xff\xfe bytes", style).texture) << "invalid UTF-8 still renders";
}

TEST_F(TextTest, ChoosesTheFontByLanguageAndFallsBackForCjk) {
  TextStyle style;
  struct Case {
    const char* name;
    SystemLanguage language;
    const char* text;
    bool cjk;
  } cases[] = {
      {"latin text", SystemLanguage::English, "Dress up!", false},
      {"chinese text in the UI font", SystemLanguage::English, "换装", true},
      {"a chinese player", SystemLanguage::ChineseSimplified, "Dress up!", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    style.language = c.language;
    // Comparing with the flag checks both directions: Latin text for an English player must also
    // not resolve to the CJK font.
    EXPECT_EQ(TextRenderer::ResolveFont(c.text, style) == Fonts::CjkFontPath(), c.cjk);
    EXPECT_TRUE(TextRenderer::Render(c.text, style).texture);
  }
  // Mixed Latin and Chinese: the Latin keeps the UI font, so the text is as wide as its parts
  // drawn apart, and a wrapped mix keeps within its width.
  style.language = SystemLanguage::English;
  style.pixelSize = 30;
  const int latin = TextRenderer::Measure("Tinselle", style).x;
  const int chinese = TextRenderer::Measure("换装", style).x;
  const Vector2Int mixed = TextRenderer::Measure("Tinselle换装", style);
  // The tolerance of 3 pixels leaves room for rounding where the two fonts meet.
  EXPECT_NEAR(mixed.x, latin + chinese, 3) << "each character in the font that has it";
  EXPECT_TRUE(TextRenderer::Render("Tinselle换装", style).texture);
  // Room for the Latin word and half of the two Chinese characters; the string below is longer
  // than that, so it has to wrap.
  style.wrapWidth = latin + chinese / 2;
  const TextImage wrapped = TextRenderer::Render("Tinselle 换装游戏 fun", style);
  ASSERT_TRUE(wrapped.texture);
  EXPECT_GE(wrapped.lineCount, 2);
  EXPECT_LE(wrapped.width, style.wrapWidth);
  style.wrapWidth = 0;
  Fonts::SetFontFor(SystemLanguage::French, Fonts::DefaultFontPath(FontWeight::Bold));
  EXPECT_EQ(Fonts::FontPathFor(SystemLanguage::French), Fonts::DefaultFontPath(FontWeight::Bold));
}

}  // namespace
