/*
 * Keeps one small display open across the tests of a process and gives each test freshly reset
 * sorting layers. Its helpers build cameras and marked textures with fixed colours, so that
 * pictures repeat from run to run. A finished picture then goes to the golden comparison, which
 * either rewrites the stored file or compares pixel by pixel and leaves pictures behind to explain
 * a failure.
 */
#include "tests/engine/render/RenderFixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/render/Display.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/SourcePath.h"

namespace Testing {

void RenderFixture::SetUp() {
  EngineFixture::SetUp();
  // TearDown leaves the display open, so this usually runs once per process; it runs again if a
  // test closed the display and did not reopen it. A failed ASSERT leaves SetUp at once, and
  // GoogleTest then skips the test body.
  if (!Engine::Display::IsOpen()) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_TRUE(Engine::Display::Open({64, 64, true, "render tests"}));
  }
  Engine::SortingLayers::Reset();
}

// Undoes SetUp in reverse: the layers go back first, then the base fixture cleans up.
void RenderFixture::TearDown() {
  Engine::SortingLayers::Reset();
  EngineFixture::TearDown();
}

Engine::Camera* RenderFixture::MakeCamera(const Engine::RenderTexturePtr& target, float orthoSize, Engine::Vector2 at) {
  auto* obj = Engine::SceneObject::Create("Camera");
  obj->GetTransform()->SetPosition({at.x, at.y, -10});
  auto* cam = obj->AddComponent<Engine::Camera>();
  cam->SetTargetTexture(target);
  cam->SetOrthographicSize(orthoSize);
  cam->SetBackgroundColor({0.2f, 0.2f, 0.3f, 1});
  return cam;
}

Engine::TexturePtr RenderFixture::MarkerTexture(int w, int h, Engine::Color32 fill) {
  Engine::Image img = Engine::Image::Filled(w, h, fill);
  const Engine::Color32 dark{40, 30, 50, 255}, mark{255, 255, 255, 255};
  for (int x = 0; x < w; ++x) {
    img.Set(x, 0, dark);
    img.Set(x, h - 1, dark);
  }
  for (int y = 0; y < h; ++y) {
    img.Set(0, y, dark);
    img.Set(w - 1, y, dark);
  }
  // The marker starts at 2, one pixel clear of the outline, and ends before a third of each side:
  // on 40 x 30 it covers x 2 to 12 and y 2 to 9. A side shorter than 9 leaves no marker at all.
  for (int y = 2; y < h / 3; ++y)
    for (int x = 2; x < w / 3; ++x) img.Set(x, y, mark);
  return Engine::Texture::FromImage(img, "marker");
}

::testing::AssertionResult MatchesGolden(const Engine::Image& image, const std::string& goldenName, int tolerance) {
  namespace fs = std::filesystem;
  // Checked before the update mode below, so an empty picture can never replace a golden.
  if (image.Empty()) return ::testing::AssertionFailure() << "nothing was rendered";
  // Goldens live next to this file, whatever folder the test runs in.
  const std::string goldenFile = (SourcePath("tests/engine/render/golden") / goldenName).string();
  const char* update = std::getenv("TINSELLE_UPDATE_GOLDENS");
  // Only the exact value 1 counts. This comes before the golden is read, so it also works when
  // there is none yet, and it reports success without comparing anything.
  if (update && std::string(update) == "1") {
    Engine::ImageCodec::EncodePngFile(image, goldenFile);
    return ::testing::AssertionSuccess() << "golden rewritten";
  }
  const fs::path out = fs::temp_directory_path() / "tinselle-goldens";
  const std::string stem = fs::path(goldenName).stem().string();
  const std::string actualPath = (out / (stem + ".actual.png")).string();
  auto golden = Engine::ImageCodec::DecodeFile(goldenFile);
  if (!golden) {
    Engine::ImageCodec::EncodePngFile(image, actualPath);
    return ::testing::AssertionFailure() << "no golden at " << goldenFile << " (actual written to " << actualPath
                                         << "; run with TINSELLE_UPDATE_GOLDENS=1 to create it)";
  }
  // The loop below reads both pictures at the same coordinates, so their sizes must match first.
  if (golden->width != image.width || golden->height != image.height)
    return ::testing::AssertionFailure() << "size " << image.width << "x" << image.height << " vs golden "
                                         << golden->width << "x" << golden->height;
  Engine::Image diff = Engine::Image::Filled(image.width, image.height, {0, 0, 0, 255});
  int bad = 0, worst = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const Engine::Color32 a = image.At(x, y), b = golden->At(x, y);
      // The worst single channel decides, alpha included: with a tolerance of 2, being off by 2 in
      // all four channels passes, while 3 in one channel fails.
      const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
      worst = std::max(worst, d);
      if (d > tolerance) {
        ++bad;
        diff.Set(x, y, {255, 0, 255, 255});
      } else {
        // Matching pixels are kept at a quarter of their brightness, so the scene stays
        // recognisable and the magenta ones stand out.
        diff.Set(x, y,
                 {static_cast<std::uint8_t>(a.r / 4), static_cast<std::uint8_t>(a.g / 4),
                  static_cast<std::uint8_t>(a.b / 4), 255});
      }
    }
  if (bad == 0) return ::testing::AssertionSuccess();
  const std::string diffPath = (out / (stem + ".diff.png")).string();
  Engine::ImageCodec::EncodePngFile(image, actualPath);
  Engine::ImageCodec::EncodePngFile(diff, diffPath);
  return ::testing::AssertionFailure() << bad << " pixels differ (worst by " << worst << "); see " << actualPath
                                       << " and " << diffPath;
}

}  // namespace Testing
