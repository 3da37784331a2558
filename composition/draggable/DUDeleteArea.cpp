/*
 * Shows and hides the bin by scaling its picture, and switches who receives touches along with it.
 * Show also lays the world collider under the picture, which is what the static DropHit tests
 * against. Show and Hide do nothing when isShow already matches, and the outside parts are looked
 * up once, on first use.
 */
#include "composition/draggable/DUDeleteArea.h"

#include "composition/main/MainScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

void DUDeleteArea::Start() {
  Initialize();
  // The scene starts with the bin away.
  isShow = true;
  // Hide returns at once when isShow is false, so the flag is raised first to make it run.
  Hide();
}

void DUDeleteArea::Initialize() {
  if (initialized) return;
  // Set before the lookups, so they run once; a part not found then stays null, and the callers
  // check for that.
  initialized = true;
  if (Engine::Camera* cam = Engine::Camera::main()) touch_ = cam->GetComponent<Nimbra::Inputs::NimTouch2D>();
  if (MainScene* scene = MainScene::instance(); scene && scene->mainCanvas)
    hitTester_ = scene->mainCanvas->GetComponent<Engine::CanvasGroup>();
  image_ = GetComponent<Engine::UiImage>();
  if (image_ && !defaultSprite) defaultSprite = Engine::SpriteSource(image_->GetSprite());
}

void DUDeleteArea::PlaceZone() {
  Engine::BoxCollider2D* box = zone.Get();
  Engine::RectTransform* rt = GetRectTransform();
  Engine::Camera* cam = Engine::Camera::main();
  if (!box || !rt || !cam) return;
  // The picture sits on the screen canvas (screen pixels); the collider in the world under it.
  Engine::Vector3 corners[4];
  rt->GetWorldCorners(corners);
  const Engine::Vector3 a = cam->ScreenToWorldPoint({corners[0].x, corners[0].y, 0});
  const Engine::Vector3 b = cam->ScreenToWorldPoint({corners[2].x, corners[2].y, 0});
  // Corners 0 and 2 are opposite. If they map to (2, -4) and (4, -3), the collider is centred on
  // (3, -3.5) and measures 2 by 1.
  box->GetTransform()->SetPosition({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0});
  box->SetSize({std::abs(b.x - a.x), std::abs(b.y - a.y)});
}

void DUDeleteArea::Show() {
  Initialize();
  if (isShow) return;
  GetTransform()->SetLocalScale({1, 1, 1});
  // Must follow the scale change: at scale 0 the corners coincide and the collider would have no
  // size.
  PlaceZone();
  if (zone) zone->SetEnabled(true);
  if (touch_) touch_->disableOverUGUI = false;
  if (hitTester_) hitTester_->SetBlocksRaycasts(false);
  isShow = true;
}

void DUDeleteArea::Hide() {
  Initialize();
  if (!isShow) return;
  GetTransform()->SetLocalScale({0, 0, 0});
  if (touch_) touch_->disableOverUGUI = true;
  if (hitTester_) hitTester_->SetBlocksRaycasts(true);
  isShow = false;
}

void DUDeleteArea::SetStaySprite() {
  Initialize();
  if (image_ && staySprite) image_->SetSpriteSource(staySprite);
}

void DUDeleteArea::SetDefaultSprite() {
  Initialize();
  if (image_ && defaultSprite) image_->SetSpriteSource(defaultSprite);
}

bool DUDeleteArea::DropHit(Engine::Vector2 worldPoint) {
  const int mask = Engine::LayerMask::GetMask({kLayerName});
  // With the bin's right edge at x = 4, a point at x = 9 and level with the bin hits; one at x =
  // 15 is out of reach.
  return static_cast<bool>(Engine::Physics2D::Raycast(worldPoint, {-1, 0}, kProbeDistance, mask));
}
