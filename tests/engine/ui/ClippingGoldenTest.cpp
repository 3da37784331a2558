// What a canvas draws, compared with a checked-in picture made by the software renderer:
// items scrolled half out of a viewport are cut at its edge; sliced, filled and radial images
// and text keep their shapes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Display.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiShapes.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/SourcePath.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color;
using Engine::UiImage;

// The test builds a small canvas, draws it through the display's renderer, reads the pixels back
// and compares them with a stored picture. The fixture opens a display of exactly this size and
// makes the canvas use it, so one canvas unit is meant to be one pixel. The comparison allows a
// small difference per channel, and a mismatch leaves pictures in the temp directory to look at. A
// direct pixel check also covers the edge above the viewport, whatever the stored picture holds.
constexpr int kWidth = 160, kHeight = 240;

::testing::AssertionResult MatchesGolden(const Engine::Image& image, const std::string& name, int tolerance) {
  const std::string golden = (Testing::SourcePath("tests/engine/ui/golden") / name).string();
  // With the variable set to exactly 1, the picture is written over the golden and passes without
  // a comparison; any other value compares as usual.
  if (const char* u = std::getenv("TINSELLE_UPDATE_GOLDENS"); u && std::string(u) == "1") {
    Engine::ImageCodec::EncodePngFile(image, golden);
    return ::testing::AssertionSuccess();
  }
  const fs::path out = fs::temp_directory_path() / "tinselle-goldens";
  fs::create_directories(out);
  const std::string actual = (out / ("ui-" + name)).string();
  auto expected = Engine::ImageCodec::DecodeFile(golden);
  // A golden that cannot be decoded or has another size ends here, because the loop below reads
  // both pictures at the same coordinates.
  if (!expected || expected->width != image.width || expected->height != image.height) {
    Engine::ImageCodec::EncodePngFile(image, actual);
    return ::testing::AssertionFailure() << "no usable golden " << golden << "; actual picture in " << actual;
  }
  Engine::Image diff = Engine::Image::Filled(image.width, image.height, {0, 0, 0, 255});
  int bad = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const auto a = image.At(x, y), b = expected->At(x, y);
      // The worst channel decides, alpha included. With a tolerance of 2, a red of 100 against 102
      // passes and against 103 counts as a bad pixel.
      const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
      if (d > tolerance) {
        ++bad;
        // Differing pixels turn magenta on the black picture, so their places stand out.
        diff.Set(x, y, {255, 0, 255, 255});
      }
    }
  if (bad == 0) return ::testing::AssertionSuccess();
  Engine::ImageCodec::EncodePngFile(image, actual);
  Engine::ImageCodec::EncodePngFile(diff, (out / ("ui-diff-" + name)).string());
  return ::testing::AssertionFailure() << bad << " pixels differ; see " << actual << " and the diff beside it";
}

class ClippingGoldenTest : public Testing::UiFixture {
 protected:
  void SetUp() override {
    // The display stays open after a test, so a later one in the same process finds it and skips
    // this part.
    if (!Engine::Display::IsOpen()) {
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
      ASSERT_TRUE(Engine::Display::Open({kWidth, kHeight, true, "ui tests"}));
    }
    UiFixture::SetUp();
    // Done after the base set-up, and the canvas rect is then computed again so that it follows
    // the new size.
    Engine::Canvas::SetScreenSizeOverride({});  // the display's own size
    canvas->UpdateScreenRect();
  }
  UiImage* Img(const std::string& name, Engine::Vector2 centre, Engine::Vector2 size, Color color,
               Engine::Transform* parent = nullptr) {
    auto* img = Box(name, centre, size, parent)->GetComponent<UiImage>();
    img->SetColor(color);
    return img;
  }
  Engine::Image Render() {
    SDL_Renderer* r = Engine::Display::Renderer();
    // A null target selects the renderer's default one, which is also what the read below uses.
    SDL_SetRenderTarget(r, nullptr);
    // Clearing to opaque black first keeps pixels of an earlier frame out of the picture.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    Engine::RenderContext ctx;
    ctx.targetWidth = kWidth;
    ctx.targetHeight = kHeight;
    ctx.viewport = {0, 0, kWidth, kHeight};
    canvas->Draw(ctx);
    Engine::Image img;
    img.width = kWidth;
    img.height = kHeight;
    img.rgba.resize(static_cast<size_t>(kWidth * kHeight * 4));
    // On little-endian machines this format lies in memory as red, green, blue, alpha, matching
    // rgba. A row is 160 * 4 = 640 bytes. The read comes straight after drawing, before anything
    // is presented.
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, img.rgba.data(), kWidth * 4);
    return img;
  }
};

TEST_F(ClippingGoldenTest, ViewportCutsItsItemsAndShapesKeepTheirLook) {
  Img("Background", {80, 120}, {160, 240}, {0.96f, 0.95f, 0.98f, 1});

  // A viewport with a column of bars scrolled so the first and last are half out of view.
  auto* view = Img("Viewport", {80, 150}, {120, 100}, {1, 1, 1, 1});
  view->SetSprite(Engine::UiShapes::RoundedRect(12));
  view->SetType(UiImage::Type::Sliced);
  // The mask cuts what is parented to the viewport, which is why the bars below get its transform
  // as parent.
  view->GetSceneObject()->AddComponent<Engine::RectMask>();
  const Color bars[] = {{0.98f, 0.6f, 0.65f, 1},
                        {0.55f, 0.75f, 0.98f, 1},
                        {0.6f, 0.88f, 0.7f, 1},
                        {0.99f, 0.82f, 0.5f, 1},
                        {0.75f, 0.65f, 0.95f, 1}};
  for (int i = 0; i < 5; ++i) {
    // Centres run 195, 165, 135, 105, 75 with a height of 22. The first bar spans 184 to 206 and
    // is cut at 200, the fourth spans 94 to 116 and is cut at 100, and the fifth, 64 to 86, lies
    // wholly outside. At 150 wide they also pass both sides of the 120 wide viewport.
    auto* bar = Img("Bar" + std::to_string(i), {80, 195.0f - 30 * i}, {150, 22}, bars[i], view->GetTransform());
    bar->SetSprite(Engine::UiShapes::RoundedRect(8));
    bar->SetType(UiImage::Type::Sliced);
  }

  // A progress bar filled to 60 % from the left, and a pie at three quarters.
  auto* track = Img("Track", {60, 60}, {100, 16}, {0.85f, 0.85f, 0.9f, 1});
  track->SetSprite(Engine::UiShapes::RoundedRect(8));
  track->SetType(UiImage::Type::Sliced);
  auto* fill = Img("Fill", {60, 60}, {100, 16}, {0.45f, 0.55f, 0.98f, 1});
  fill->SetType(UiImage::Type::Filled);
  // The bar spans x 10 to 110, so 0.6 of it ends at x 70.
  fill->SetFillAmount(0.6f);
  auto* pie = Img("Pie", {135, 60}, {36, 36}, {0.98f, 0.55f, 0.6f, 1});
  pie->SetSprite(Engine::UiShapes::Circle(32));
  pie->SetType(UiImage::Type::Filled);
  pie->SetFillMethod(UiImage::FillMethod::Radial360);
  pie->SetFillAmount(0.75f);

  auto* label = Box("Label", {80, 25}, {150, 30}, nullptr, false)->AddComponent<Engine::Text>();
  label->SetText("Tinselle");
  label->SetFontSize(20);
  label->SetColor({0.25f, 0.25f, 0.35f, 1});
  label->SetAlignment(Engine::TextAnchor::MiddleCenter);

  const Engine::Image picture = Render();
  // Nothing of the bars leaks above or below the viewport (rows 50..150 of the picture,
  // counted from the top, are the viewport: y 100..200 from the bottom).
  for (int x = 10; x < 150; x += 7) {
    EXPECT_EQ(picture.At(x, 38).g, Engine::Color32::From({0.96f, 0.95f, 0.98f, 1}).g) << "above, x " << x;
  }
  EXPECT_TRUE(MatchesGolden(picture, "clipping.png", 2));
}

}  // namespace
