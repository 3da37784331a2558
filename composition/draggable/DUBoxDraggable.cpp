#include "composition/draggable/DUBoxDraggable.h"

#include <algorithm>
#include <cmath>

#include "composition/draggable/DUDeleteArea.h"
#include "composition/draggable/MainScreenContext.h"
#include "composition/draggable/SortZ.h"
#include "composition/main/MainScene.h"
#include "core/app/Log.h"
#include "core/bus/MessagerCenter.h"
#include "core/bus/Messages.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "save/DUSerialization.h"
#include "undo/DURevocationMgr.h"
#include "undo/Revocations.h"

using MainScreenContext::DeleteArea;
using MainScreenContext::Finite;
using MainScreenContext::Interactable;
using Nimbra::Inputs::TouchDatum;

namespace {

Engine::Transform* StickerParent() {
  MainScene* scene = MainScene::instance();
  return scene && scene->stickerParent ? scene->stickerParent->GetTransform() : nullptr;
}

/// Degrees in (-180, 180].
float Wrap180(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace

// ---- saving

void DUBoxDraggable::Save() {
  DUSerialization::AddOffSceneObject(DUSerialization::kObjectDictionary, ObjectName(), templateName);
  DUTransform::Save();
}

void DUBoxDraggable::Destroy() {
  DUSerialization::RemoveOffSceneObject(DUSerialization::kObjectDictionary, ObjectName());
  DUTransform::Destroy();
}

void DUBoxDraggable::SaveAndWrite() {
  Save();
  DUSerialization::WriteFile();
}

// ---- start-up

void DUBoxDraggable::Start() { StartUp(); }

void DUBoxDraggable::OnDestroy() {
  if (MainScene* scene = MainScene::instance(); scene && scene->selectItem == this) scene->selectItem.Reset();
}

void DUBoxDraggable::StartUp() {
  Load();
  FindParts();
  spriteSzie = {};
  if (childSpriteRenderer && childSpriteRenderer->GetSprite()) {
    const Engine::Bounds b = childSpriteRenderer->GetSprite()->LocalBounds();
    spriteSzie = {b.size.x, b.size.y};
  }
  Engine::Transform* root = GetTransform();
  auto find = [root](Engine::Ref<Engine::SceneObject>& target, const char* name, const char* error) {
    if (target) return;
    if (Engine::Transform* t = root->FindDeep(name)) target = t->GetSceneObject();
    if (!target) Nimbra::Log::Error(error);
  };
  find(flipTarget, "FlipButton", "FlipButton is NUll");
  find(addTarget, "AddButton", "AddButton is NUll");
  find(rotateTarget, "RotateButton", "RlipButton is NUll");
  if (Engine::Transform* t = root->FindDeep("RemoveButton")) removeTarget_ = t->GetSceneObject();
  StartHideBox();
}

void DUBoxDraggable::SetButtonsActive(bool active) {
  for (auto* target : {&flipTarget, &addTarget, &rotateTarget, &removeTarget_})
    if (*target) (*target)->SetActive(active);
}

void DUBoxDraggable::StartHideBox() {
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  SetButtonsActive(false);
}

void DUBoxDraggable::ShowBox() {
  MainScene* scene = MainScene::instance();
  if (scene && scene->selectItem && scene->selectItem != this) scene->selectItem->HideBox();
  if (spriteRenderer) spriteRenderer->SetEnabled(true);
  SetButtonsActive(true);
  if (scene) scene->selectItem = this;
}

void DUBoxDraggable::HideBox() {
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  SetButtonsActive(false);
  if (MainScene* scene = MainScene::instance(); scene && scene->selectItem == this) scene->selectItem.Reset();
}

void DUBoxDraggable::FixBox() {
  FindParts();
  Engine::Vector2 size = PictureSize() * kFrameMargin;
  if (child) {
    const Engine::Vector3 s = child->GetTransform()->LocalScale();
    size = {size.x * s.x, size.y * s.y};
  }
  selfSpriteSize = size;
  if (spriteRenderer) spriteRenderer->SetSize(size);
  boundPos[0] = {size.x * -0.5f, size.y * 0.5f};
  boundPos[1] = {size.x * 0.5f, size.y * 0.5f};
  boundPos[2] = {size.x * -0.5f, size.y * -0.5f};
  boundPos[3] = {size.x * 0.5f, size.y * -0.5f};
  auto place = [](const Engine::Ref<Engine::SceneObject>& button, Engine::Vector2 corner) {
    if (button) button->GetTransform()->SetLocalPosition({corner.x, corner.y, 0});
  };
  place(flipTarget, boundPos[0]);
  place(addTarget, boundPos[1]);
  place(rotateTarget, boundPos[3]);
  place(removeTarget_, boundPos[2]);
  KeepHandlesReachable();
}

void DUBoxDraggable::KeepHandlesReachable() {
  // A handle pushed off screen or under the catalogue panel by a big scale moves inside the
  // reachable area; the frame itself stays as it is.
  const Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return;
  // Half a handle's width from the edges: a share of the view, whatever the camera's size.
  const Engine::Rect area = MainScreenContext::ReachableArea(camera->OrthographicSize() * kHandleMarginShare);
  if (area.width <= 0 || area.height <= 0) return;
  for (const Engine::Ref<Engine::SceneObject>* handle : {&flipTarget, &addTarget, &rotateTarget, &removeTarget_}) {
    Engine::SceneObject* h = handle->Get();
    if (!h) continue;
    Engine::Vector3 p = h->GetTransform()->Position();
    p.x = std::clamp(p.x, area.xMin(), area.xMax());
    p.y = std::clamp(p.y, area.yMin(), area.yMax());
    h->GetTransform()->SetPosition(p);
  }
}

void DUBoxDraggable::SetMagnitude() { magnitude = (PictureSize() * kFrameMargin * 0.5f).Magnitude(); }

// ---- touches

void DUBoxDraggable::OnTouchDown(TouchDatum&) {
  if (!Interactable()) return;
  Engine::Vector3 p = GetTransform()->Position();
  p.z = SortZ::Take();
  GetTransform()->SetPosition(p);
  MainScene* scene = MainScene::instance();
  if (scene && scene->selectItem != this) MainScene::HideSelectedFrame();
  ShowBox();
  FixBox();
  SetMagnitude();
}

void DUBoxDraggable::OnTouchMove(TouchDatum& touchDatum) {
  if (!Interactable()) {
    dragging = true;
    SetFrameLayer(kDefaultLayer);
    return;
  }
  if (pinching_) return;  // the fingers scale and turn; they do not drag
  if (!dragging) BeginDrag(touchDatum);
  DragTo(touchDatum);
}

void DUBoxDraggable::OnTouchStationary(TouchDatum&) {}

void DUBoxDraggable::OnTouchUp(TouchDatum& touchDatum) {
  if (!Interactable()) {
    // A move while the screen was not interactable marked a drag that never started: forget it,
    // so the next drag records its own undo step and offset.
    dragging = false;
    return;
  }
  if (pinching_) {
    pinching_ = false;
    dragging = false;
    SaveAndWrite();
    return;
  }
  if (dragging) {
    dragging = false;
    EndDrag(touchDatum);
  } else {
    Click(touchDatum);
  }
  if (!GetSceneObject()->IsDestroyPending()) SaveAndWrite();
}

void DUBoxDraggable::SetFrameLayer(const char* layer) {
  if (spriteRenderer) spriteRenderer->SetSortingLayerName(layer);
}

Trans DUBoxDraggable::CurrentTrans() const {
  const Engine::Transform* root = Engine::Component::GetTransform();
  Engine::Vector3 childScale = Engine::Vector3::one(), childAngles;
  if (child) {
    childScale = child->GetTransform()->LocalScale();
    childAngles = child->GetTransform()->EulerAngles();
  }
  const bool flip = childSpriteRenderer ? childSpriteRenderer->FlipX() : false;
  return Trans(root->Position(), root->EulerAngles(), childScale, childAngles, flip);
}

void DUBoxDraggable::BeginDrag(TouchDatum& touchDatum) {
  AddRevocation(std::make_shared<DUDraggableRevocation>(Engine::Ref<IDUDraggableRevocationItem>(this), CurrentTrans()));
  SetFrameLayer(kDraggingLayer);
  dragOffset = GetTransform()->Position() - touchDatum.worldPosition;
  if (!Finite(dragOffset)) dragOffset = {};
  if (DUDeleteArea* area = DeleteArea()) area->Show();
  // The catalogue panel lowers while the object moves, so the whole picture the capture saves
  // is in view; it comes back when the object is let go.
  if (DUMainPanel* panel = MainScreenContext::CataloguePanel(); panel && panel->isShow) {
    panel->Hide();
    panelLowered_ = true;
  }
  dragging = true;
  FixSortingLayer();
}

void DUBoxDraggable::DragTo(const TouchDatum& touchDatum) {
  const Engine::Vector3 finger = touchDatum.worldPosition;
  if (!Finite(finger)) return;
  const Engine::Vector3 target{finger.x + dragOffset.x, finger.y + dragOffset.y, SortZ::Get()};
  const float t = Engine::Mathf::Clamp(Engine::Time::DeltaTime() * kFollowRate, 0.0f, 1.0f);
  GetTransform()->SetPosition(Engine::Vector3::Lerp(GetTransform()->Position(), target, t));
  if (DUDeleteArea* area = DeleteArea()) {
    if (DUDeleteArea::DropHit({finger.x, finger.y}))
      area->SetStaySprite();
    else
      area->SetDefaultSprite();
  }
}

void DUBoxDraggable::EndDrag(TouchDatum& touchDatum) {
  SetFrameLayer(kDefaultLayer);
  DUDeleteArea* area = DeleteArea();
  if (area) area->Hide();
  if (DUMainPanel* panel = MainScreenContext::CataloguePanel(); panel && panelLowered_) panel->Show();
  panelLowered_ = false;
  const Engine::Vector3 finger = touchDatum.worldPosition;
  if (Finite(finger) && DUDeleteArea::DropHit({finger.x, finger.y})) {
    if (area) area->SetDefaultSprite();
    Remove();
  } else {
    SortZ::Set(SortZ::Get() - SortZ::kStep);
  }
  FixSortingLayer();
}

void DUBoxDraggable::Click(TouchDatum&) { Nimbra::Log::Debug("Clicked:" + GetSceneObject()->Name()); }

void DUBoxDraggable::Remove() {
  HideBox();
  MainScene* scene = MainScene::instance();
  if (scene && scene->emptyParent) GetTransform()->SetParent(scene->emptyParent->GetTransform());
}

// ---- two fingers and the wheel

void DUBoxDraggable::SetPictureScale(float s) {
  if (!std::isfinite(s) || !child) return;
  s = Engine::Mathf::Clamp(s, kMinScale, kMaxScale);
  child->GetTransform()->SetLocalScale({s, s, s});
  FixBox();
}

void DUBoxDraggable::OnZoom(Nimbra::Inputs::ZoomDatum& zoomDatum, Nimbra::Inputs::RotateDatum& rotateDatum) {
  if (!Interactable() || zoomDatum.touchData.size() < 2 || !child) return;
  const TouchDatum& a = *zoomDatum.touchData[0];
  const TouchDatum& b = *zoomDatum.touchData[1];
  const float now = Engine::Vector3::Distance(a.worldPosition, b.worldPosition);
  const float before = Engine::Vector3::Distance(a.worldPosition - a.worldOffset, b.worldPosition - b.worldOffset);
  // A finger that has just lifted leaves its record at minus infinity: no finite gesture then.
  if (!std::isfinite(now) || !std::isfinite(before) || !std::isfinite(rotateDatum.angle)) return;
  if (!pinching_) {
    AddRevocation(
        std::make_shared<DUDraggableRevocation>(Engine::Ref<IDUDraggableRevocationItem>(this), CurrentTrans()));
    pinching_ = true;
    pinchAngle_ = rotateDatum.angle;
    if (dragging) {
      dragging = false;
      SetFrameLayer(kDefaultLayer);
      if (DUDeleteArea* area = DeleteArea()) area->Hide();
    }
  }
  if (before > 1e-4f && now > 1e-4f) SetPictureScale(child->GetTransform()->LocalScale().x * (now / before));
  const float turn = Wrap180(rotateDatum.angle - pinchAngle_);
  pinchAngle_ = rotateDatum.angle;
  Engine::Vector3 e = GetTransform()->EulerAngles();
  e.z += turn;
  GetTransform()->SetEulerAngles(e);
  eulerAngles = e;
}

void DUBoxDraggable::OnWheel(float value, bool turn) {
  if (!Interactable() || !std::isfinite(value) || value == 0.0f || !child) return;
  // One undo step for a burst of wheel notches.
  const double now = Engine::Time::RealtimeSinceStartup();
  if (now - lastWheelTime_ > 0.6)
    AddRevocation(
        std::make_shared<DUDraggableRevocation>(Engine::Ref<IDUDraggableRevocationItem>(this), CurrentTrans()));
  lastWheelTime_ = now;
  if (turn) {
    Engine::Vector3 e = GetTransform()->EulerAngles();
    e.z += Engine::Mathf::Clamp(value, -1.0f, 1.0f) * 15.0f;
    GetTransform()->SetEulerAngles(e);
  } else {
    SetPictureScale(child->GetTransform()->LocalScale().x * (1.0f + Engine::Mathf::Clamp(value, -0.5f, 0.5f)));
  }
  SaveAndWrite();
}

// ---- buttons

void DUBoxDraggable::OnAddButtonTouchDown(TouchDatum&) {}

void DUBoxDraggable::OnFlipButtonOouchDown(TouchDatum&) {}

void DUBoxDraggable::OnRemoveButtonTouchDown(TouchDatum&) {}

DUBoxDraggable* DUBoxDraggable::MakeCopy(const std::string& newName) {
  Engine::SceneObject* made = Engine::Templates::Instantiate(templateName, StickerParent());
  if (!made) return nullptr;
  made->SetName(newName);
  auto* copy = made->GetComponent<DUBoxDraggable>();
  if (!copy) {
    Engine::Destroy(made);
    return nullptr;
  }
  copy->templateName = templateName;
  copy->FindParts();
  FindParts();
  if (child && copy->child) {
    copy->child->GetTransform()->SetLocalScale(child->GetTransform()->LocalScale());
    copy->child->GetTransform()->SetLocalRotation(child->GetTransform()->LocalRotation());
  }
  if (childSpriteRenderer && copy->childSpriteRenderer)
    copy->childSpriteRenderer->SetFlipX(childSpriteRenderer->FlipX());
  if (spriteRenderer && copy->spriteRenderer) copy->spriteRenderer->SetSize(spriteRenderer->Size());
  copy->GetTransform()->SetRotation(GetTransform()->Rotation());
  CopyContentsTo(*copy);
  return copy;
}

void DUBoxDraggable::CopyContentsTo(DUBoxDraggable&) const {}

void DUBoxDraggable::OnAddButtonClick(TouchDatum&) {
  DUBoxDraggable* copy = MakeCopy(MainScene::NewObjectName());
  if (!copy) return;
  copy->GetTransform()->SetPosition({0, 0, SortZ::Get(SortZ::kDuplicateDefault)});
  SortZ::Set(SortZ::Get(SortZ::kDuplicateDefault) - SortZ::kDuplicateStep);
  DURevocationMgr::AddObjectList(std::make_shared<DUInitRevocation>(Engine::Ref<IDUDraggableRevocationItem>(copy)));
  copy->SaveAndWrite();
}

void DUBoxDraggable::OnFlipButtonClick(TouchDatum&) {
  if (!childSpriteRenderer) return;
  const bool before = childSpriteRenderer->FlipX();
  AddRevocation(std::make_shared<DUFlipRevocation>(Engine::Ref<IDUFlipRevocationItem>(this), DuFlipAttributes(before)));
  childSpriteRenderer->SetFlipX(!before);
  SaveAndWrite();
}

void DUBoxDraggable::OnRotateButtonTouchDown() {
  AddRevocation(std::make_shared<DUDraggableRevocation>(Engine::Ref<IDUDraggableRevocationItem>(this), CurrentTrans()));
  FixBox();
}

void DUBoxDraggable::OnRotateButtonSetScale(float m) {
  if (!std::isfinite(m) || magnitude <= 0.0f) return;
  SetPictureScale(m / magnitude);
}

void DUBoxDraggable::OnRotateButtonSetRotate(float angle) {
  if (!std::isfinite(angle)) return;
  const Engine::Vector3 e = GetTransform()->EulerAngles();
  eulerAngles = e;
  const float t = Engine::Mathf::Clamp(Engine::Time::DeltaTime() * 1000.0f, 0.0f, 1.0f);
  const Engine::Vector3 turned{e.x * (1 - t), e.y * (1 - t), e.z + angle * t};
  GetTransform()->SetEulerAngles(turned);
  eulerAngles = turned;
}

void DUBoxDraggable::OnRotateButtonSetSave() { SaveAndWrite(); }

void DUBoxDraggable::OnRemoveButtonClick(TouchDatum&) {
  AddRevocation(std::make_shared<DUDraggableRevocation>(Engine::Ref<IDUDraggableRevocationItem>(this), CurrentTrans()));
  Remove();
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::ToggleEmptyBtn);
  SaveAndWrite();
}

// ---- undo

void DUBoxDraggable::AddRevocation(std::shared_ptr<IDURevocation> record) {
  DURevocationMgr::AddObjectList(std::move(record));
}

void DUBoxDraggable::RevocationInit() {
  HideBox();
  GetTransform()->SetParent(nullptr);
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::ToggleEmptyBtn);
  Destroy();
}

void DUBoxDraggable::RevocationTransform(const Trans& trans) {
  if (Engine::Transform* parent = StickerParent()) GetTransform()->SetParent(parent);
  GetTransform()->SetLocalScale(RootScale());
  GetTransform()->SetPosition(trans.Pos());
  GetTransform()->SetEulerAngles(trans.EulerAngle());
  if (child) {
    child->GetTransform()->SetLocalScale(trans.ChildScale());
    child->GetTransform()->SetEulerAngles(trans.ChildEulerAngle());
  }
  if (childSpriteRenderer) childSpriteRenderer->SetFlipX(trans.ChildFlipX());
  if (selfSpriteSize.x > 0 || spriteRenderer) FixBox();
  SaveAndWrite();
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::ToggleEmptyBtn);
}

void DUBoxDraggable::RevocationRemove() {
  if (Engine::Transform* parent = StickerParent()) GetTransform()->SetParent(parent);
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::ToggleEmptyBtn);
}

void DUBoxDraggable::RevocationFlip(const DuFlipAttributes& attributes) {
  if (childSpriteRenderer) childSpriteRenderer->SetFlipX(attributes.flipx);
  // Saved like every other change, so a restart shows what the player last saw.
  SaveAndWrite();
}
