// A renderer closed and opened again (or a device that lost its textures): every texture the
// game still holds comes back with its pixels, and a draw that cannot happen is logged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/render/Display.h"
#include "engine/render/Draw2D.h"
#include "engine/render/ImageCodec.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace Engine;

// Fills textures and a render target with known pixels, closes and opens the display under them,
// then compares what they hold against a CPU-side copy. Reopen is the step both tests share; the
// first test then calls the device reset hook directly, with the renderer left open. The second
// wraps a raw SDL texture and counts draw calls and warnings once its renderer is gone.
class RendererResetTest : public Testing::RenderFixture {
 protected:
  static void Reopen() {
    Display::Close();
    ASSERT_TRUE(Display::Open({64, 64, true, "render tests"}));
  }
};

TEST_F(RendererResetTest, TexturesComeBackWithTheirPixelsAfterTheRendererIsReopened) {
  // Read back before the reopen, so the reference pixels no longer depend on any renderer.
  const Image marker = MarkerTexture(6, 4, {200, 40, 90, 255})->ReadPixels();
  const std::string file =
      (std::filesystem::temp_directory_path() / ("tinselle-reset-" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(ImageCodec::EncodePngFile(marker, file));
  TexturePtr fromFile = ImageCodec::LoadTexture(file);
  TexturePtr fromPixels = Texture::FromImage(marker, "pixels");
  // Starts black, so the later comparison passes only if the restore uses the pixels given to
  // SetPixels, not those it was created with.
  TexturePtr fromPixelsSetLater = Texture::FromImage(Image::Filled(6, 4, {0, 0, 0, 255}), "set later");
  ASSERT_TRUE(fromPixelsSetLater->SetPixels(marker));
  RenderTexturePtr target = RenderTexture::Create(8, 8, "target");
  target->Clear(Color::red());
  fromFile->SetFilterMode(FilterMode::Point);

  Reopen();
  for (const TexturePtr& t : {fromFile, fromPixels, fromPixelsSetLater}) {
    ASSERT_NE(t->Handle(), nullptr) << t->Name();
    EXPECT_EQ(t->ReadPixels().rgba, marker.rgba) << t->Name();
  }
  EXPECT_EQ(fromFile->GetFilterMode(), FilterMode::Point);
  ASSERT_NE(target->Handle(), nullptr) << "a render target comes back, empty";
  EXPECT_EQ(target->ReadPixels().At(3, 3).a, 0);

  Display::OnDeviceReset();  // the same renderer lost its textures
  ASSERT_NE(fromPixels->Handle(), nullptr);
  EXPECT_EQ(fromPixels->ReadPixels().rgba, marker.rgba);
  std::filesystem::remove(file);
}

TEST_F(RendererResetTest, ADrawOfAPictureThatCannotComeBackIsLoggedOnce) {
  SDL_Texture* raw = SDL_CreateTexture(Display::Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 2);
  TexturePtr adopted = Texture::Adopt(raw, "adopted");
  // SDL destroys a renderer's textures with it, so raw must not be used after this call.
  Reopen();
  Testing::LogCapture log;
  Quad2D quad;
  quad.texture = adopted.get();
  quad.size = {2, 2};
  Draw2D::ResetStats();
  Draw2D::Quad(quad);
  // Drawn twice so that the single warning below proves the second failure stays quiet.
  Draw2D::Quad(quad);
  EXPECT_EQ(Draw2D::GetStats().copies + Draw2D::GetStats().geometries, 0);
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_TRUE(log.Contains(LogType::Warning, "cannot draw the picture \"adopted\""));
}

}  // namespace
