// Pictures drawn at a fraction of their size: halved copies keep every pixel's share, so thin
// lines do not break up or vanish, and copies follow the pixels when they change.
#include <gtest/gtest.h>

#include "engine/render/Draw2D.h"
#include "engine/render/ImageHalving.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace Engine;

TEST(HalvedImageTest, AveragesEachBlockByCoverageAndKeepsTheOddEdge) {
  struct Case {
    const char* what;
    Image in;
    std::vector<Color32> out;  // row by row
    int outW, outH;
  };
  Image redCorner = Image::Filled(2, 2, {0, 0, 0, 0});
  redCorner.Set(0, 0, {255, 0, 0, 255});
  Image oddRow = Image::Filled(3, 1, {0, 0, 0, 255});
  oddRow.Set(1, 0, {200, 100, 50, 255});
  oddRow.Set(2, 0, {10, 20, 30, 255});
  const Case cases[] = {
      {"a transparent neighbour does not darken", redCorner, {{255, 0, 0, 64}}, 1, 1},
      {"an odd last column stands alone", oddRow, {{100, 50, 25, 255}, {10, 20, 30, 255}}, 2, 1},
      {"all transparent stays black transparent", Image::Filled(2, 2, {9, 9, 9, 0}), {{0, 0, 0, 0}}, 1, 1},
  };
  for (const Case& c : cases) {
    const Image out = HalvedImage(c.in);
    ASSERT_EQ(out.width, c.outW) << c.what;
    ASSERT_EQ(out.height, c.outH) << c.what;
    for (int i = 0; i < c.outW * c.outH; ++i) {
      const Color32 got = out.At(i % c.outW, i / c.outW), want = c.out[static_cast<std::size_t>(i)];
      EXPECT_EQ((std::vector<int>{got.r, got.g, got.b, got.a}), (std::vector<int>{want.r, want.g, want.b, want.a}))
          << c.what << " pixel " << i;
    }
  }
  EXPECT_TRUE(HalvedImage(Image{}).Empty());
}

class ReducedDrawTest : public Testing::RenderFixture {
 protected:
  // Draws texture over the whole 16 x 16 target and reads it back.
  static Image DrawQuarterSize(const TexturePtr& texture, bool mipmaps) {
    RenderTexturePtr target = RenderTexture::Create(16, 16, "target");
    target->Clear(Color::black());
    {
      ScopedRenderTarget scope(target.get());
      Quad2D q;
      q.texture = texture.get();
      q.size = {16, 16};
      q.mipmaps = mipmaps;
      Draw2D::Quad(q);
    }
    return target->ReadPixels();
  }
};

TEST_F(ReducedDrawTest, AThinLineShownAtAQuarterOfItsSizeKeepsItsShareInEveryColumn) {
  // One white column in four on black: at a quarter of the size every drawn column covers
  // one period, so each should be a quarter white, never black and never white.
  Image lines = Image::Filled(64, 64, {0, 0, 0, 255});
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; x += 4) lines.Set(x, y, {255, 255, 255, 255});
  TexturePtr texture = Texture::FromImage(lines, "lines");
  ASSERT_TRUE(texture);

  const Image plain = DrawQuarterSize(texture, false);
  const Image smooth = DrawQuarterSize(texture, true);
  int plainSpread = 0;
  for (int x = 0; x < 16; ++x) {
    EXPECT_NEAR(smooth.At(x, 8).r, 64, 6) << "column " << x;
    plainSpread = std::max(plainSpread, std::abs(plain.At(x, 8).r - 64));
  }
  EXPECT_GT(plainSpread, 30) << "without the halved copies the line is skipped or doubled";

  // New pixels make new copies.
  ASSERT_TRUE(texture->SetPixels(Image::Filled(64, 64, {255, 255, 255, 255})));
  EXPECT_EQ(DrawQuarterSize(texture, true).At(5, 5).r, 255);
}

}  // namespace
