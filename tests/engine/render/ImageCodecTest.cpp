// PNG and JPEG coding: round trips through files and memory, textures read back, and clean
// failures for missing or corrupt input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/render/Display.h"
#include "engine/render/ImageCodec.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace Engine;

class ImageCodecTest : public Testing::RenderFixture {};

// Red rises with x and green with y, each from 0 to 255. Both sizes must be at least 2, since the
// ramps divide by w - 1 and h - 1. Alpha is 64 in even columns and 255 in odd ones, so a round
// trip also has to keep colours under partial alpha.
Image Gradient(int w, int h) {
  Image img = Image::Filled(w, h, {0, 0, 0, 255});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.Set(x, y,
              {static_cast<std::uint8_t>(x * 255 / (w - 1)), static_cast<std::uint8_t>(y * 255 / (h - 1)), 128,
               static_cast<std::uint8_t>(x % 2 ? 255 : 64)});
  return img;
}

// Returns the largest difference found in a single channel, not a sum. The loops run over a's
// size, so b must be at least as large.
int MaxDiff(const Image& a, const Image& b, bool withAlpha) {
  int worst = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const Color32 p = a.At(x, y), q = b.At(x, y);
      worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      if (withAlpha) worst = std::max(worst, std::abs(p.a - q.a));
    }
  return worst;
}

TEST_F(ImageCodecTest, PngIsLosslessAndJpegIsCloseInFilesAndMemory) {
  const Image src = Gradient(33, 17);
  // The process id keeps test processes that run at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("tinselle-codec-" + std::to_string(getpid()));
  // Neither dir nor its subfolder "a" is made here, so the PNG write has to create two levels. The
  // JPEG then goes into dir, which exists by that time.
  const std::string png = (dir / "a" / "b.png").string(), jpg = (dir / "c.jpg").string();
  ASSERT_TRUE(ImageCodec::EncodePngFile(src, png)) << "creates missing folders";
  ASSERT_TRUE(ImageCodec::EncodeJpgFile(src, jpg, 95));
  auto fromPng = ImageCodec::DecodeFile(png);
  auto fromJpg = ImageCodec::DecodeFile(jpg);
  ASSERT_TRUE(fromPng && fromJpg);
  EXPECT_EQ(fromPng->rgba, src.rgba);
  EXPECT_EQ(fromJpg->width, 33);
  // Alpha is left out because JPEG drops it: even columns go in with 64 and come back as 255,
  // which would swamp the colour error.
  EXPECT_LE(MaxDiff(src, *fromJpg, false), 24);
  EXPECT_EQ(fromJpg->At(0, 0).a, 255) << "JPEG has no alpha";

  auto pngBytes = ImageCodec::EncodePng(src);
  auto jpgBytes = ImageCodec::EncodeJpg(src);
  ASSERT_FALSE(pngBytes.empty());
  // A PNG signature holds the letters PNG from its second byte on, and a JPEG stream opens with a
  // marker whose first byte is 0xFF.
  EXPECT_EQ(pngBytes[1], 'P');
  EXPECT_EQ(jpgBytes[0], 0xFF);
  EXPECT_EQ(ImageCodec::DecodeMemory(pngBytes.data(), pngBytes.size())->rgba, src.rgba);
  std::filesystem::remove_all(dir);
}

TEST_F(ImageCodecTest, TexturesReadBackWhatTheyHold) {
  const Image src = Gradient(20, 10);
  auto tex = Texture::FromImage(src);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->ReadPixels().rgba, src.rgba);
  auto bytes = ImageCodec::EncodePng(tex->ReadPixels());
  auto again = ImageCodec::LoadTextureFromMemory(bytes.data(), bytes.size());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ReadPixels().rgba, src.rgba);
  auto target = RenderTexture::Create(4, 4);
  // Clear has to store the colour as given, without blending or scaling red by alpha. Half alpha
  // is 127.5 of 255 and is expected to round up to 128.
  target->Clear({1, 0, 0, 0.5f});
  EXPECT_EQ(target->ReadPixels().At(3, 3), (Color32{255, 0, 0, 128}));
}

TEST_F(ImageCodecTest, BadInputFailsWithALoggedError) {
  Testing::LogCapture log;
  // The bytes start like a PNG signature and then go wrong, so recognising the first letters is
  // not enough to accept the data.
  const std::uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
  EXPECT_FALSE(ImageCodec::DecodeFile("/nonexistent/picture.png"));
  EXPECT_FALSE(ImageCodec::DecodeMemory(junk, sizeof junk));
  EXPECT_FALSE(ImageCodec::DecodeMemory(nullptr, 0));
  EXPECT_EQ(ImageCodec::LoadTexture("/nonexistent/picture.png"), nullptr);
  EXPECT_TRUE(ImageCodec::EncodePng(Image{}).empty());
  // The five failing calls above must log at least four errors between them; the check does not
  // say which one may stay silent.
  EXPECT_GE(log.Count(LogType::Error), 4);
}

}  // namespace

namespace {

TEST_F(ImageCodecTest, TexturesAreInertWhileTheRendererIsClosedAndComeBackWithTheNextOne) {
  auto tex = Texture::FromImage(Image::Filled(4, 4, {9, 9, 9, 255}));
  auto target = RenderTexture::Create(4, 4);
  auto* cam = MakeCamera(target, 1);
  // The texture, target and camera all outlive the renderer here. Until the next one opens, the
  // texture has no handle, reads back empty and refuses new pixels.
  Display::Close();
  EXPECT_EQ(tex->Handle(), nullptr);
  EXPECT_TRUE(tex->ReadPixels().Empty());
  EXPECT_FALSE(tex->SetPixels(Image::Filled(4, 4, {1, 1, 1, 255})));
  // Uses the same settings as the fixture, whose SetUp opens a display only if none is open, so
  // later tests in this process go on with this one.
  ASSERT_TRUE(Display::Open({64, 64, true, "render tests"}));
  EXPECT_NE(tex->Handle(), nullptr);
  // Still 9, not 1: the contents survived the closing, and the refused SetPixels left nothing
  // behind to be applied later.
  EXPECT_EQ(tex->ReadPixels().At(1, 1), (Color32{9, 9, 9, 255}));
  EXPECT_TRUE(tex->SetPixels(Image::Filled(4, 4, {1, 1, 1, 255})));
  cam->Render();  // into its own target again, never onto the screen instead
  // The scene has no sprites, so a working render leaves just the background colour in the target.
  EXPECT_EQ(target->ReadPixels().At(1, 1), Color32::From(cam->BackgroundColor()));
  tex.reset();
  target.reset();  // freeing them later must not touch the new renderer
}

}  // namespace
