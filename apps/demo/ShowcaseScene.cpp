// "Showcase": the drawing layer on one screen — spinning, flipped, tinted and 9-sliced
// sprites from the baked sample art, text in the UI and CJK fonts, and a second camera that
// films a little carousel into a render texture shown on a tilted quad.
#include <cmath>
#include <string>

#include "apps/demo/DemoScenes.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderable.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace Demo {
namespace {

using namespace Engine;

constexpr int kCarouselLayer = 8;  // only the render-texture camera films it

/// Turns its object at a steady speed (degrees per second).
class Spin final : public Behaviour {
 public:
  float speed = 45.0f;

 protected:
  void Update() override { GetTransform()->Rotate({0, 0, speed * Time::DeltaTime()}); }
};

/// Breathes a sliced frame's size so the corners visibly keep their shape.
class Breathe final : public Behaviour {
 public:
  Vector2 base{2, 1};

 protected:
  void Update() override {
    const float t = static_cast<float>(Time::GameTime());
    if (auto* r = GetComponent<SpriteRenderer>()) r->SetSize({base.x + 0.6f * std::sin(t * 1.5f), base.y});
  }
};

SpriteRenderer* Put(const std::string& name, const SpritePtr& sprite, Vector3 at, float scale = 1.0f,
                    Transform* parent = nullptr) {
  auto* obj = SceneObject::Create(name, parent);
  obj->GetTransform()->SetLocalPosition(at);
  obj->GetTransform()->SetLocalScale({scale, scale, 1});
  auto* r = obj->AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  return r;
}

WorldText* Label(const std::string& text, Vector3 at, int size, Color color, TextAlign align = TextAlign::Center,
                 int wrap = 0, SystemLanguage language = SystemLanguage::English) {
  auto* obj = SceneObject::Create("Text");
  obj->GetTransform()->SetPosition(at);
  auto* t = obj->AddComponent<WorldText>();
  t->text = text;
  t->style.pixelSize = size;
  t->style.align = align;
  t->style.wrapWidth = wrap;
  t->style.language = language;
  t->style.weight = FontWeight::Bold;
  t->color = color;
  return t;
}

void BuildShowcase(Scene&) {
  SortingLayers::Add("Dragging");
  auto star = Resources::LoadSprite("art/samples/star");
  auto heart = Resources::LoadSprite("art/samples/heart");
  auto bow = Resources::LoadSprite("art/samples/bow");
  auto frame = Resources::LoadSprite("art/samples/frame");

  // The main camera shows the 1080 x 1920 design screen: 10.8 x 19.2 units at 100 px per unit.
  auto* camObj = SceneObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->GetTransform()->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  cam->SetOrthographicSize(9.6f);
  cam->SetBackgroundColor({0.99f, 0.90f, 0.94f, 1});
  cam->SetCullingMask(~(1 << kCarouselLayer));

  Label("Showcase", {0, 8.2f, 0}, 96, {0.36f, 0.2f, 0.38f, 1});
  Label("rotated · flipped · tinted · sliced", {0, 7.1f, 0}, 44, {0.55f, 0.35f, 0.55f, 1});

  // Row 1: spinning stars at different speeds and sizes.
  if (star)
    for (int i = 0; i < 4; ++i) {
      auto* r = Put("Star", star, {-3.6f + 2.4f * i, 5.0f, 0}, 0.8f + 0.2f * i);
      r->GetSceneObject()->AddComponent<Spin>()->speed = 30.0f * (i + 1) * (i % 2 ? -1.0f : 1.0f);
    }
  // Row 2: hearts plain and flipped both ways, the flipped ones on the "Dragging" layer.
  if (heart) {
    Put("Heart", heart, {-3.0f, 2.4f, 0}, 1.4f);
    Put("Heart flipped x", heart, {0, 2.4f, 0}, 1.4f)->SetFlipX(true);
    auto* upside = Put("Heart flipped y", heart, {3.0f, 2.4f, 0}, 1.4f);
    upside->SetFlipY(true);
    upside->SetSortingLayerName("Dragging");
  }
  // Row 3: tinted bows.
  if (bow) {
    const Color tints[] = {{1, 1, 1, 1}, {1, 0.6f, 0.7f, 1}, {0.7f, 1, 0.6f, 1}, {1, 0.9f, 0.4f, 0.7f}};
    for (int i = 0; i < 4; ++i) {
      auto* r = Put("Bow", bow, {-3.9f + 2.6f * i, 0.1f, 0}, 1.1f);
      r->SetColor(tints[i]);
      r->GetTransform()->SetLocalEulerAngles({0, 0, -15.0f + 10.0f * i});
    }
  }
  // Row 4: one frame sprite sliced to three sizes, the middle one breathing.
  if (frame) {
    const Vector2 sizes[] = {{2.2f, 1.2f}, {3.0f, 1.8f}, {1.2f, 2.4f}};
    const float xs[] = {-3.4f, 0.0f, 3.5f};
    for (int i = 0; i < 3; ++i) {
      auto* r = Put("Frame", frame, {xs[i], -2.7f, 0});
      r->SetDrawMode(SpriteDrawMode::Sliced);
      r->SetSize(sizes[i]);
      if (i == 1) r->GetSceneObject()->AddComponent<Breathe>()->base = sizes[i];
    }
  }
  Label("你好 · 换装", {0, -2.7f, 0}, 40, {0.45f, 0.25f, 0.45f, 1}, TextAlign::Center, 0,
        SystemLanguage::ChineseSimplified);

  // A carousel far off to the right, filmed by a second camera into a render texture.
  auto rt = RenderTexture::Create(256, 256, "carousel");
  auto* rtCamObj = SceneObject::Create("Carousel Camera");
  rtCamObj->GetTransform()->SetPosition({100, 0, -10});
  auto* rtCam = rtCamObj->AddComponent<Camera>();
  rtCam->SetOrthographicSize(1.28f);
  rtCam->SetDepth(-1);
  rtCam->SetTargetTexture(rt);
  rtCam->SetBackgroundColor({0.80f, 0.90f, 1.0f, 1});
  rtCam->SetCullingMask(1 << kCarouselLayer);
  auto* carousel = SceneObject::Create("Carousel");
  carousel->GetTransform()->SetPosition({100, 0, 0});
  carousel->AddComponent<Spin>()->speed = -60;
  if (star && heart && bow) {
    const SpritePtr kinds[] = {star, heart, bow};
    for (int i = 0; i < 6; ++i) {
      const float a = 6.2831853f * i / 6;
      auto* r =
          Put("Rider", kinds[i % 3], {std::cos(a) * 0.8f, std::sin(a) * 0.8f, 0}, 0.35f, carousel->GetTransform());
      r->GetSceneObject()->SetLayer(kCarouselLayer);
    }
  }
  if (rt) {
    auto* screen = Put("Carousel Screen", Sprite::Create(rt), {0, -6.4f, 0}, 1.3f);
    screen->GetTransform()->SetLocalEulerAngles({0, 0, 8});
    if (frame) {
      auto* border = Put("Screen Frame", frame, {0, -6.4f, 0.1f});
      border->GetTransform()->SetLocalEulerAngles({0, 0, 8});
      border->SetDrawMode(SpriteDrawMode::Sliced);
      border->SetSize({3.75f, 3.75f});
      border->SetSortingOrder(-1);
    }
  }
  Label("a render texture on a quad", {0, -8.6f, 0}, 40, {0.36f, 0.2f, 0.38f, 1});
}

}  // namespace

void RegisterShowcaseScene() { SceneManager::Register(kShowcaseScene, BuildShowcase); }

}  // namespace Demo
