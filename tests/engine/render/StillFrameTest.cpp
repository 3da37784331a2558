// Still frames: a frame that would draw what the last drawn frame drew is not drawn again;
// any visible change, a screenshot or an invalidated window is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/render/Display.h"
#include "engine/render/Draw2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace Engine;

class StillFrameTest : public Testing::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    Display::SetSkipStillFrames(true);
  }
  void TearDown() override {
    Display::SetSkipStillFrames(false);
    RenderFixture::TearDown();
  }
  static Image Screen() {
    Image img = Image::Filled(Display::Width(), Display::Height(), {0, 0, 0, 0});
    SDL_RenderReadPixels(Display::Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), img.width * 4);
    return img;
  }
  /// Runs one frame; true when it was drawn.
  static bool Drawn() {
    const long still = Display::StillFrames();
    Engine::FrameLoop::Tick();
    return Display::StillFrames() == still;
  }
};

TEST_F(StillFrameTest, OnlyFramesThatChangeSomethingVisibleAreDrawn) {
  Camera* camera = MakeCamera(nullptr, 0.32f);
  TexturePtr texture = MarkerTexture(20, 12, {200, 40, 90, 255});
  auto* object = SceneObject::Create("Sticker");
  auto* sprite = object->AddComponent<SpriteRenderer>();
  sprite->SetSprite(Sprite::Create(texture));
  ASSERT_TRUE(Drawn()) << "the first frame";
  const Image first = Screen();
  Draw2D::ResetStats();
  EXPECT_FALSE(Drawn());
  EXPECT_FALSE(Drawn());
  EXPECT_EQ(Draw2D::GetStats().copies + Draw2D::GetStats().geometries, 0) << "nothing reached the renderer";
  EXPECT_EQ(Screen().rgba, first.rgba) << "the screen keeps the last frame";

  const std::string shot =
      (std::filesystem::temp_directory_path() / ("tinselle-still-" + std::to_string(::getpid()) + ".png")).string();
  const Image other = Image::Filled(20, 12, {10, 200, 30, 255});
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  const Case cases[] = {
      {"moved",
       [&] {
         object->GetTransform()->SetPosition({0.03f, 0, 0});
       }},
      {"tinted",
       [&] {
         sprite->SetColor({1, 1, 1, 0.5f});
       }},
      {"flipped", [&] { sprite->SetFlipX(true); }},
      {"new pixels in its picture", [&] { texture->SetPixels(other); }},
      {"camera background",
       [&] {
         camera->SetBackgroundColor({0.9f, 0.9f, 0.2f, 1});
       }},
      {"hidden", [&] { object->SetActive(false); }},
      {"screenshot asked for", [&] { Display::RequestScreenshot(shot); }},
      {"window uncovered", [&] { Display::Invalidate(); }},
  };
  for (const Case& c : cases) {
    c.apply();
    EXPECT_TRUE(Drawn()) << c.change;
    EXPECT_FALSE(Drawn()) << "after: " << c.change;
  }

  // The software renderer lands a level copy on whole pixels: a move or a fade too small to
  // change one is not drawn, and the next whole pixel is.
  ASSERT_TRUE(Display::DrawsWholePixels()) << "the tests draw with the software renderer";
  object->SetActive(true);
  sprite->SetFlipX(false);
  sprite->SetColor(Color::white());
  object->GetTransform()->SetPosition({0.0015f, 0, 0});
  EXPECT_TRUE(Drawn());
  const Image before = Screen();
  object->GetTransform()->SetPosition({0.0045f, 0, 0});
  sprite->SetColor({1, 1, 1, 0.999f});
  EXPECT_FALSE(Drawn()) << "a third of a pixel and a thousandth of opacity";
  EXPECT_EQ(Screen().rgba, before.rgba);
  object->GetTransform()->SetPosition({0.0115f, 0, 0});
  EXPECT_TRUE(Drawn()) << "a whole pixel further";
  EXPECT_NE(Screen().rgba, before.rgba);

  // What a skipped frame leaves on the screen is what drawing it would have shown.
  const Image kept = Screen();
  Display::SetSkipStillFrames(false);
  Engine::FrameLoop::Tick();
  EXPECT_EQ(Screen().rgba, kept.rgba);
  std::filesystem::remove(shot);
}

}  // namespace
