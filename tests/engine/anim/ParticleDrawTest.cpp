// Particles reach the picture through the sprite path: where they are, their tint, and their
// place among sprites by sorting order.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Engine;

class ParticleDrawTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    if (!Display::IsOpen()) {
      setenv("SDL_VIDEODRIVER", "dummy", 0);
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
      ASSERT_TRUE(Display::Open({32, 32, true, "particle tests"}));
    }
    target = RenderTexture::Create(40, 40);
    auto* camObj = SceneObject::Create("Camera");
    camObj->GetTransform()->SetPosition({0, 0, -10});
    camera = camObj->AddComponent<Camera>();
    camera->SetOrthographicSize(1.0f);  // 2 x 2 units on 40 x 40 pixels
    camera->SetTargetTexture(target);
    camera->SetBackgroundColor(Color::white());
  }

  /// A blue backdrop filling the view and, in front of it, one still red particle up and to the
  /// right of the centre (pixel (30, 10) of the target, counted from the top-left).
  static ParticleSystem* RedParticleOverBlue() {
    auto* blue = SceneObject::Create("Backdrop")->AddComponent<SpriteRenderer>();
    blue->SetSprite(Sprite::Create(Texture::FromImage(Image::Filled(200, 200, {0, 0, 255, 255})), {}, {0.5f, 0.5f}));
    auto* ps = SceneObject::Create("Sparks")->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.startSpeed = 0.0f;
    ps->main.startSize = 0.6f;
    ps->main.startColor = Color::red();
    ps->SetSortingOrder(1);
    ps->Emit(1);
    std::vector<Particle> live;
    ps->GetParticles(live);
    live[0].position = {0.5f, 0.5f, 0};
    ps->SetParticles(live);
    return ps;
  }

  RenderTexturePtr target;
  Camera* camera = nullptr;
};

TEST_F(ParticleDrawTest, ParticlesDrawWhereTheyAreInTheirColourAndOrder) {
  ParticleSystem* ps = RedParticleOverBlue();

  camera->Render();
  Image picture = target->ReadPixels();
  const Color32 atParticle = picture.At(30, 10);  // pixels count from the top-left
  EXPECT_GT(atParticle.r, 200);
  EXPECT_LT(atParticle.b, 60);
  EXPECT_EQ(picture.At(10, 30), (Color32{0, 0, 255, 255}));  // the opposite corner: backdrop only

  ps->SetSortingOrder(-1);  // behind the backdrop now
  camera->Render();
  picture = target->ReadPixels();
  EXPECT_EQ(picture.At(30, 10), (Color32{0, 0, 255, 255}));
}

TEST_F(ParticleDrawTest, ParticlesDrawnOverTheScreenAreLeftOutOfTheCamerasAndTheirCaptures) {
  ParticleSystem* ps = RedParticleOverBlue();
  const auto isOverlay = [ps] {
    const auto overlays = RenderSystem::OverlaysSorted();
    return std::find(overlays.begin(), overlays.end(), static_cast<IRenderable*>(ps)) != overlays.end();
  };

  ps->DrawOverScreen(camera);
  EXPECT_TRUE(isOverlay());
  camera->Render();  // what a capture does
  EXPECT_EQ(target->ReadPixels().At(30, 10), (Color32{0, 0, 255, 255})) << "no particle in the capture";

  // Drawn as an overlay (no camera in the context), the particle stands where the camera shows it.
  {
    ScopedRenderTarget into(target.get());
    ps->Draw(RenderContext{});
  }
  const Color32 over = target->ReadPixels().At(30, 10);
  EXPECT_GT(over.r, 200);
  EXPECT_LT(over.b, 60);

  ps->DrawOverScreen(nullptr);  // back to the cameras
  EXPECT_FALSE(isOverlay());
  camera->Render();
  EXPECT_GT(target->ReadPixels().At(30, 10).r, 200);
}

}  // namespace
