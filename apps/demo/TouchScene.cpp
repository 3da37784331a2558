// "Touch": input, 2D ray casts, tweens and routines together. A tap finds the shape under the
// finger through the camera ray (the glass strip sits on "Ignore Raycast", so taps go through
// it to the bar below), gives it a bounce (a tween sequence) and names it in the caption, which
// a routine clears again after a while; a drag carries the shape along; every finger and the
// pressed mouse show a dot.
#include <cmath>
#include <string>
#include <vector>

#include "apps/demo/DemoScenes.h"
#include "apps/demo/DemoUi.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"

namespace Demo {
namespace {

using namespace Engine;

WorldText* Caption(const std::string& text, Vector2 at, int size) {
  return Ui::WorldCaption(text, at, size, {0.3f, 0.2f, 0.36f, 1});
}

/// A sprite of w x h pixels filled where inside(u, v, su, sv) holds for u, v in -1..1 shrunk by
/// su, sv (a 5-pixel outline is what lies inside at scale 1 but not when shrunk).
template <class Inside>
SpritePtr ShapeSprite(int w, int h, Color32 fill, Inside inside) {
  Image img = Image::Filled(w, h, Color32{0, 0, 0, 0});
  const float su = 1 - 10.0f / w, sv = 1 - 10.0f / h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = (x + 0.5f) / w * 2 - 1, v = 1 - (y + 0.5f) / h * 2;
      if (!inside(u, v, 1.0f, 1.0f)) continue;
      img.Set(x, y, inside(u, v, su, sv) ? fill : Color32{100, 60, 110, 255});
    }
  return Sprite::Create(Texture::FromImage(img));
}

SpriteRenderer* Shape(const std::string& name, const SpritePtr& sprite, Vector3 at, int order = 0) {
  auto* o = SceneObject::Create(name);
  o->GetTransform()->SetPosition(at);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->SetSprite(sprite);
  r->SetSortingOrder(order);
  return r;
}

/// Reads the pointer each frame and plays with what it touches.
class TouchPlay final : public Behaviour {
 public:
  WorldText* caption = nullptr;
  SpritePtr dotSprite;

 protected:
  void Update() override {
    Camera* cam = Camera::main();
    if (!cam) return;
    std::vector<Vector2> pointers;
    bool pressed = false, held = false;
    if (Input::TouchCount() > 0) {
      for (const Touch& t : Input::Touches()) {
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) pointers.push_back(t.position);
        pressed = pressed || (t.fingerId == Input::GetTouch(0).fingerId && t.phase == TouchPhase::Began);
      }
      held = Input::GetTouch(0).phase != TouchPhase::Ended && Input::GetTouch(0).phase != TouchPhase::Canceled;
    } else if (!Input::TouchSupported()) {
      const Vector3 m = Input::MousePosition();
      pressed = Input::GetMouseButtonDown(0);
      held = Input::GetMouseButton(0);
      if (held) pointers.push_back({m.x, m.y});
    }
    ShowDots(*cam, pointers);
    if (pointers.empty()) {
      dragged_.Reset();
      return;
    }
    const Vector2 screen = pointers.front();
    const Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 10});
    if (pressed) {
      const RaycastHit2D hit = Physics2D::GetRayIntersection(*cam, screen);
      if (hit) {
        Transform* t = hit.GetTransform();
        dragged_ = t;
        grab_ = t->Position() - Vector3{world.x, world.y, t->Position().z};
        Bounce(t);
        Say("tapped " + t->GetSceneObject()->Name());
      } else {
        Say("nothing there");
      }
    } else if (held && dragged_) {
      const float z = dragged_->Position().z;
      dragged_->SetPosition(Vector3{world.x, world.y, z} + grab_);
    }
  }

 private:
  static void Bounce(Transform* t) {
    Tweens::Kill(t, true);  // a bounce still running ends at its rest size first
    Tweens::NewSequence()
        .Append(Tweens::Scale(t, 1.25f, 0.12f))
        .Append(Tweens::Scale(t, 1.0f, 0.45f).SetEase(Ease::OutBounce))
        .SetTarget(t);
  }

  void Say(const std::string& text) {
    if (!caption) return;
    caption->text = text;
    reset_.Cancel();
    reset_ = StartRoutine(this, ResetCaptionLater());
  }

  Task<> ResetCaptionLater() {
    co_await Delay(2.0);
    caption->text = "tap or drag a shape";
  }

  void ShowDots(const Camera&, const std::vector<Vector2>& pointers) {
    while (dots_.size() < pointers.size()) {
      auto* r = Shape("Finger", dotSprite, {}, 50);
      dots_.push_back(r);
    }
    Camera* cam = Camera::main();
    for (size_t i = 0; i < dots_.size(); ++i) {
      const bool on = i < pointers.size();
      dots_[i]->GetSceneObject()->SetActive(on);
      if (on) {
        const Vector3 w = cam->ScreenToWorldPoint({pointers[i].x, pointers[i].y, 9});
        dots_[i]->GetTransform()->SetPosition(w);
      }
    }
  }

  Ref<Transform> dragged_;
  Vector3 grab_;
  Task<> reset_;
  std::vector<SpriteRenderer*> dots_;
};

void BuildTouch(Scene&) {
  auto* camObj = SceneObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->GetTransform()->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  cam->SetOrthographicSize(9.6f);
  cam->SetBackgroundColor({0.92f, 0.96f, 0.93f, 1});

  Caption("Touch", {0, 8.3f}, 96);
  auto* caption = Caption("tap or drag a shape", {0, 7.0f}, 48);

  auto box = [](float u, float v, float su, float sv) { return std::fabs(u) <= su && std::fabs(v) <= sv; };
  auto disc = [](float u, float v, float su, float sv) { return (u / su) * (u / su) + (v / sv) * (v / sv) <= 1; };
  auto diamond = [](float u, float v, float su, float sv) { return std::fabs(u / su) + std::fabs(v / sv) <= 1; };

  Shape("Box", ShapeSprite(240, 240, {255, 150, 190, 255}, box), {-2.8f, 3.6f, 0})
      ->GetSceneObject()
      ->AddComponent<BoxCollider2D>()
      ->SetSize({2.4f, 2.4f});
  Shape("Ball", ShapeSprite(240, 240, {140, 200, 255, 255}, disc), {2.8f, 3.6f, 0})
      ->GetSceneObject()
      ->AddComponent<CircleCollider2D>()
      ->SetRadius(1.2f);
  Shape("Kite", ShapeSprite(240, 320, {255, 220, 110, 255}, diamond), {0, -0.4f, 0})
      ->GetSceneObject()
      ->AddComponent<PolygonCollider2D>()
      ->SetPoints({{0, 1.6f}, {1.2f, 0}, {0, -1.6f}, {-1.2f, 0}});
  // The bar lies behind a glass strip that ray casts ignore.
  Shape("Bar", ShapeSprite(600, 120, {170, 150, 255, 255}, box), {0, -5.2f, 1})
      ->GetSceneObject()
      ->AddComponent<BoxCollider2D>()
      ->SetSize({6, 1.2f});
  auto* glass = Shape("Glass", ShapeSprite(800, 260, {255, 255, 255, 140}, box), {0, -5.2f, -1}, 10);
  glass->GetSceneObject()->SetLayer(LayerMask::kIgnoreRaycast);
  glass->GetSceneObject()->AddComponent<BoxCollider2D>()->SetSize({8, 2.6f});
  Caption("glass on \"Ignore Raycast\"", {0, -7.3f}, 36);

  auto* play = camObj->AddComponent<TouchPlay>();
  play->caption = caption;
  play->dotSprite = ShapeSprite(90, 90, {255, 255, 255, 200}, disc);
}

}  // namespace

void RegisterTouchScene() { SceneManager::Register(kTouchScene, BuildTouch); }

}  // namespace Demo
