// The reference scene drawn on the software renderer and compared with its golden picture:
// rotated, flipped, tinted, non-uniformly scaled, skewed (rotated parent of a stretched
// child) and 9-sliced sprites, overlapping by sorting layer and order.
#include <gtest/gtest.h>

#include "engine/render/Display.h"
#include "engine/render/Draw2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace Engine;

class ReferenceSceneTest : public Testing::RenderFixture {};

// Position, angle and scale are local, so under a parent they are relative to it; without one the
// object is a root. The renderer is returned so that callers can go on to set flip, tint, layer or
// draw mode.
SpriteRenderer* Place(const std::string& name, SpritePtr sprite, Vector3 at, float degrees = 0,
                      Vector3 scale = Vector3::one(), Transform* parent = nullptr) {
  auto* obj = SceneObject::Create(name, parent);
  obj->GetTransform()->SetLocalPosition(at);
  obj->GetTransform()->SetLocalEulerAngles({0, 0, degrees});
  obj->GetTransform()->SetLocalScale(scale);
  auto* r = obj->AddComponent<SpriteRenderer>();
  r->SetSprite(std::move(sprite));
  return r;
}

TEST_F(ReferenceSceneTest, MatchesGoldenOnSoftwareRenderer) {
  // The layer must exist before a sprite is put on it by name below. The fixture resets the layers
  // around each test, so it does not reach other tests.
  SortingLayers::Add("Front");
  auto target = RenderTexture::Create(128, 128);
  ASSERT_TRUE(target);
  auto* cam = MakeCamera(target, 0.64f);  // 100 pixels per unit

  auto red = Sprite::Create(MarkerTexture(40, 30, {230, 90, 110, 255}));
  auto blue = Sprite::Create(MarkerTexture(30, 30, {90, 140, 230, 255}));
  auto frameTex = MarkerTexture(24, 24, {250, 220, 120, 255});
  // Borders of 8 on a 24-pixel texture leave an 8 x 8 middle. Drawn below at 0.7 x 0.4 units,
  // which is 70 x 40 pixels, the corners stay 8 pixels and the middle stretches to 54 x 24.
  auto frame = Sprite::Create(frameTex, {}, {0.5f, 0.5f}, 100, Vector4{8, 8, 8, 8});

  // World y points up and picture rows run down: with the view centred on the origin, (-0.32, 0.3)
  // lands at pixel (32, 34) of the 128 x 128 target.
  Place("rotated", red, {-0.32f, 0.3f, 0}, 30);
  Place("flipped", red, {0.3f, 0.3f, 0}, 0, {1.5f, 1, 1})->SetFlipX(true);
  Place("tinted", blue, {0.05f, 0.2f, 0})->SetColor({0.5f, 1, 0.5f, 0.8f});
  // Placed to overlap both the rotated and the tinted sprite, so the effect of its layer can be
  // seen in the picture.
  auto* front = Place("front", blue, {-0.1f, 0.35f, 0});
  front->SetSortingLayerName("Front");
  auto* parent = SceneObject::Create("parent");
  // The child turns by 45 degrees first and is then stretched by 2 across and 0.7 down, which
  // makes a slanted parallelogram that no single rotation and scale can give.
  parent->GetTransform()->SetLocalScale({2, 0.7f, 1});
  parent->GetTransform()->SetLocalPosition({-0.35f, -0.3f, 0});
  Place("skewed", blue, {}, 45, Vector3::one(), parent->GetTransform());
  auto* sliced = Place("sliced", frame, {0.25f, -0.35f, 0});
  sliced->SetDrawMode(SpriteDrawMode::Sliced);
  sliced->SetSize({0.7f, 0.4f});
  // The frame reaches from about x 54 and overlaps the right end of the skewed sprite, so the
  // sorting order shows in the golden.
  sliced->SetSortingOrder(-1);

  cam->Render();
  EXPECT_TRUE(Testing::MatchesGolden(target->ReadPixels(), "reference_scene.png"));

  // A capture renders the same picture into its own texture and leaves the camera's target be.
  auto capture = RenderSystem::Capture(*cam, 128, 128);
  ASSERT_TRUE(capture);
  EXPECT_EQ(cam->TargetTexture(), target);
  // Compared byte for byte, without the golden's tolerance, because both pictures come from the
  // same renderer in the same run.
  EXPECT_EQ(capture->ReadPixels().rgba, target->ReadPixels().rgba);
}

TEST_F(ReferenceSceneTest, PlainRotationUsesCopyAndSlicesOrSkewUseGeometry) {
  auto target = RenderTexture::Create(64, 64);
  auto* cam = MakeCamera(target, 0.32f);
  auto sprite = Sprite::Create(MarkerTexture(16, 16, {200, 200, 200, 255}), {}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});
  struct Case {
    const char* name;
    float degrees;
    Vector3 scale;
    bool sliced;
    bool skewedParent;
    bool expectGeometry;
  } cases[] = {
      {"plain", 0, {1, 1, 1}, false, false, false},
      {"rotated and stretched", 33, {2, 0.5f, 1}, false, false, false},
      {"mirrored by negative scale", 10, {-1, 1, 1}, false, false, false},
      {"sliced", 0, {1, 1, 1}, true, false, true},
      {"skewed: rotated under a stretched parent", 30, {1, 1, 1}, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* parent = nullptr;
    SceneObject* root = nullptr;
    if (c.skewedParent) {
      root = SceneObject::Create("parent");
      root->GetTransform()->SetLocalScale({2, 1, 1});
      parent = root->GetTransform();
    }
    auto* r = Place(c.name, sprite, {}, c.degrees, c.scale, parent);
    if (c.sliced) r->SetDrawMode(SpriteDrawMode::Sliced);
    // Reset just before the render, so the counts cover this case's single sprite and nothing from
    // earlier cases.
    Draw2D::ResetStats();
    cam->Render();
    const auto stats = Draw2D::GetStats();
    // The sum shows that the sprite took exactly one draw, even when 9-sliced; the next check then
    // tells which of the two paths it took.
    EXPECT_EQ(stats.copies + stats.geometries, 1);
    EXPECT_EQ(stats.geometries, c.expectGeometry ? 1 : 0);
    // The sprite has to be gone before the next case, or it would be drawn and counted again. For
    // the skewed case the parent is destroyed, which is relied on to take the child along.
    DestroyImmediate(root ? root : r->GetSceneObject());
  }
}

TEST_F(ReferenceSceneTest, CameraDrawsOnlyTheLayersInItsCullingMask) {
  auto target = RenderTexture::Create(32, 32);
  auto* cam = MakeCamera(target, 0.16f);
  auto white = Sprite::Create(Texture::FromImage(Image::Filled(32, 32, {255, 255, 255, 255})));
  auto* r = Place("on layer 5", white, {});
  r->GetSceneObject()->SetLayer(5);
  cam->SetBackgroundColor(Color::black());

  // The mask has one bit per layer. This one has every bit set except bit 5, so the sprite is
  // skipped and the black background shows; the next mask has bit 5 alone.
  cam->SetCullingMask(~(1 << 5));
  cam->Render();
  EXPECT_EQ(target->ReadPixels().At(16, 16), (Color32{0, 0, 0, 255}));
  cam->SetCullingMask(1 << 5);
  cam->Render();
  EXPECT_EQ(target->ReadPixels().At(16, 16), (Color32{255, 255, 255, 255}));
}

}  // namespace

namespace {

using namespace Engine;

/// Fills the whole target it is handed; records the order it was drawn in.
class Filler final : public Behaviour, public IRenderable {
 public:
  RenderSpace space = RenderSpace::World;
  Color color;
  // Optional: with null the draw is not recorded. The list belongs to the test and must outlive
  // the drawing.
  std::vector<std::string>* log = nullptr;

  RenderSpace Space() const override { return space; }
  bool IsVisibleTo(const Camera&) const override { return true; }
  // Every Filler has the same empty key, so sorting cannot tell two of them apart. The tests rely
  // on cameras and render spaces for order instead.
  RenderSortKey SortKey(const Camera*) const override { return {}; }
  void Draw(const RenderContext& ctx) override {
    if (log) log->push_back(GetSceneObject()->Name());
    // The rectangle is as large as the whole target whatever the camera's viewport, so only the
    // viewport passed along limits what is painted.
    Draw2D::FillRect({0, 0, static_cast<float>(ctx.targetWidth), static_cast<float>(ctx.targetHeight)}, color,
                     ctx.viewport);
  }

 protected:
  // Registration follows the enabled state, so the registry lists the component from OnEnable
  // until OnDisable.
  void OnEnable() override { RenderRegistry::Register(this); }
  void OnDisable() override { RenderRegistry::Unregister(this); }
};

TEST_F(ReferenceSceneTest, CameraDrawsOnlyInsideItsViewport) {
  auto target = RenderTexture::Create(20, 20);
  target->Clear(Color::black());
  auto* cam = MakeCamera(target, 1);
  // In picture rows, counted from the top, this is x 0 to 9 and y 0 to 9 of the 20 x 20 target.
  cam->SetViewportRect({0, 0.5f, 0.5f, 0.5f});  // upper-left quarter (bottom-left origin)
  cam->SetBackgroundColor(Color::blue());
  SceneObject::Create("fill")->AddComponent<Filler>()->color = Color::red();
  cam->Render();
  const Image px = target->ReadPixels();
  EXPECT_EQ(px.At(2, 2), (Color32{255, 0, 0, 255}));
  // Black is left from the Clear before the render. Blue here would mean the camera's background
  // spilled past its viewport, and red that the fill did.
  EXPECT_EQ(px.At(15, 2), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(px.At(2, 15), (Color32{0, 0, 0, 255}));
}

TEST_F(ReferenceSceneTest, OverlaysDrawAfterEveryScreenCamera) {
  std::vector<std::string> order;
  auto* early = MakeCamera(nullptr, 1);
  early->SetDepth(-5);
  MakeCamera(nullptr, 1)->SetDepth(3);
  auto* overlay = SceneObject::Create("overlay")->AddComponent<Filler>();
  overlay->space = RenderSpace::ScreenOverlay;
  overlay->color = Color::green();
  overlay->log = &order;
  auto* world = SceneObject::Create("world")->AddComponent<Filler>();
  world->color = Color::red();
  world->log = &order;
  RenderSystem::RenderFrame();
  // Each of the two screen cameras draws the world object once, while the overlay is drawn once
  // for the frame, after both.
  EXPECT_EQ(order, (std::vector<std::string>{"world", "world", "overlay"}));
  Uint32 pixel = 0;
  SDL_Rect one{1, 1, 1, 1};
  // One pixel is read, so the pitch is its 4 bytes. SDL_PIXELFORMAT_RGBA32 keeps the bytes in the
  // order red, green, blue, alpha on either endianness, so byte 1 is green.
  SDL_RenderReadPixels(Display::Renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&pixel);
  EXPECT_EQ(bytes[1], 255) << "the overlay is on top";
  EXPECT_EQ(bytes[0], 0);
}

}  // namespace
