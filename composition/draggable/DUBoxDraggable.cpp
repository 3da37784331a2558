/*
 * Shows one placed sticker and joins its parts: the PlacedObject that is changed, the gestures
 * that change it, and the listeners that display, record and store each change. Touches and
 * buttons call into the gestures or placed_, whose events then write to the transforms and the
 * sprite; the pose is read back from those same transforms. The frame and its buttons are derived
 * from the picture's size and scale, so FixBox has to run after a change of scale. One object at a
 * time is selected, through the main scene's selectItem, which ShowBox, HideBox and OnDestroy keep
 * up to date. Undo enters through the Revocation methods, which change the record and commit
 * without opening a new edit.
 */
#include "composition/draggable/DUBoxDraggable.h"

#include <algorithm>

#include "composition/draggable/MainScreenContext.h"
#include "composition/draggable/PlacedObjectSaver.h"
#include "composition/draggable/PlacedObjectUndo.h"
#include "composition/draggable/SortZ.h"
#include "composition/main/MainScene.h"
#include "core/app/Log.h"
#include "core/bus/MessagerCenter.h"
#include "core/bus/Messages.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/Templates.h"
#include "undo/DURevocationMgr.h"
#include "undo/Revocations.h"

using Nimbra::Inputs::TouchDatum;

namespace {

Engine::Transform* StickerParent() {
  MainScene* scene = MainScene::instance();
  return scene && scene->stickerParent ? scene->stickerParent->GetTransform() : nullptr;
}

}  // namespace

// ---- the record and its view

DUBoxDraggable::DUBoxDraggable() {
  // Connected in the constructor, not in Start, because a duplicate is moved and committed by
  // OnAddButtonClick right after it is made, when its Start may not have run.
  ShowChanges();
  PlacedObjectUndo::RecordEdits(placed_, *this);
  PlacedObjectSaver::StoreOnCommit(placed_, *this);
}

// Reads the live transforms, so values written straight to them, as MakeCopy does for a duplicate,
// are part of the pose too. Without a child the picture's scale and angles keep the defaults of
// PlacedPose.
PlacedPose DUBoxDraggable::ShownPose() const {
  const Engine::Transform* root = Engine::Component::GetTransform();
  PlacedPose pose;
  pose.position = root->Position();
  pose.eulerAngles = root->EulerAngles();
  if (child) {
    pose.pictureScale = child->GetTransform()->LocalScale();
    pose.pictureEulerAngles = child->GetTransform()->EulerAngles();
  }
  pose.flipX = childSpriteRenderer ? childSpriteRenderer->FlipX() : false;
  return pose;
}

// The listeners look at child and childSpriteRenderer when an event arrives, not when they are
// added: the parts are found later, and a change to a missing part is simply not shown.
void DUBoxDraggable::ShowChanges() {
  placed_.moved.AddListener([this](Engine::Vector3 p) { GetTransform()->SetPosition(p); });
  placed_.turned.AddListener([this](Engine::Vector3 e) { GetTransform()->SetEulerAngles(e); });
  placed_.scaled.AddListener([this](Engine::Vector3 s) {
    if (child) child->GetTransform()->SetLocalScale(s);
  });
  placed_.pictureTurned.AddListener([this](Engine::Vector3 e) {
    if (child) child->GetTransform()->SetEulerAngles(e);
  });
  placed_.flipped.AddListener([this](bool flip) {
    if (childSpriteRenderer) childSpriteRenderer->SetFlipX(flip);
  });
  // The object is only moved to another parent, not destroyed, so undo records that refer to it
  // can still bring it back. HideBox also gives up the selection, so a removed object does not
  // stay selectItem.
  placed_.removed.AddListener([this] {
    HideBox();
    MainScene* scene = MainScene::instance();
    if (scene && scene->emptyParent) GetTransform()->SetParent(scene->emptyParent->GetTransform());
  });
  placed_.restored.AddListener([this] {
    if (Engine::Transform* parent = StickerParent()) GetTransform()->SetParent(parent);
  });
}

// ---- saving

void DUBoxDraggable::Save() { PlacedObjectSaver::Save(*this, templateName); }

void DUBoxDraggable::Destroy() { PlacedObjectSaver::Destroy(*this); }

// ---- start-up

void DUBoxDraggable::Start() { StartUp(); }

void DUBoxDraggable::OnDestroy() {
  // Cleared only when it points here; another object may have been selected in the meantime.
  if (MainScene* scene = MainScene::instance(); scene && scene->selectItem == this) scene->selectItem.Reset();
}

void DUBoxDraggable::StartUp() {
  Load();
  FindParts();
  spriteSzie = {};
  if (childSpriteRenderer && childSpriteRenderer->GetSprite()) {
    // Local bounds leave out the child's scale. FixBox multiplies by that scale itself, so
    // including it here would count it twice.
    const Engine::Bounds b = childSpriteRenderer->GetSprite()->LocalBounds();
    spriteSzie = {b.size.x, b.size.y};
  }
  Engine::Transform* root = GetTransform();
  // A target that is already set is kept; otherwise the whole tree below the root is searched by
  // name. A missing button is logged and start-up goes on, which is why later uses test the
  // reference first.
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

// Unlike HideBox this leaves selectItem alone: an object that is just starting has no selection to
// give up.
void DUBoxDraggable::StartHideBox() {
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  SetButtonsActive(false);
}

void DUBoxDraggable::ShowBox() {
  MainScene* scene = MainScene::instance();
  // The former selection is hidden before selectItem is overwritten below; afterwards nothing here
  // would know which frame to switch off.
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
  // Last, because it corrects the corner positions just set. As each layout starts again from the
  // corners, a handle returns to its corner once that is reachable.
  KeepHandlesReachable();
}

void DUBoxDraggable::KeepHandlesReachable() {
  // A handle pushed off screen or under the catalogue panel by a big scale moves inside the
  // reachable area; the frame itself stays as it is.
  const Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return;
  // Half a handle's width from the edges: a share of the view, whatever the camera's size.
  const Engine::Rect area = MainScreenContext::ReachableArea(camera->OrthographicSize() * kHandleMarginShare);
  // An empty area would hand std::clamp a lower bound above the upper one, which is undefined.
  if (area.width <= 0 || area.height <= 0) return;
  for (const Engine::Ref<Engine::SceneObject>* handle : {&flipTarget, &addTarget, &rotateTarget, &removeTarget_}) {
    Engine::SceneObject* h = handle->Get();
    if (!h) continue;
    // World positions, because the reachable area is in world units; z is left as it was.
    Engine::Vector3 p = h->GetTransform()->Position();
    p.x = std::clamp(p.x, area.xMin(), area.xMax());
    p.y = std::clamp(p.y, area.yMin(), area.yMax());
    h->GetTransform()->SetPosition(p);
  }
}

// Leaves out the child's present scale, unlike FixBox, so that the finger's distance divided by it
// is the picture scale itself. A 2 by 1 picture has half sides of 1.1 and 0.55 with the margin,
// which gives about 1.23.
void DUBoxDraggable::SetMagnitude() { magnitude = (PictureSize() * kFrameMargin * 0.5f).Magnitude(); }

// ---- touches: the gestures read them

void DUBoxDraggable::OnTouchDown(TouchDatum&) { gestures_.TouchDown(); }

void DUBoxDraggable::OnTouchMove(TouchDatum& touchDatum) { gestures_.TouchMove(touchDatum); }

void DUBoxDraggable::OnTouchStationary(TouchDatum&) {}

void DUBoxDraggable::OnTouchUp(TouchDatum& touchDatum) { gestures_.TouchUp(touchDatum); }

void DUBoxDraggable::OnZoom(Nimbra::Inputs::ZoomDatum& zoomDatum, Nimbra::Inputs::RotateDatum& rotateDatum) {
  gestures_.Zoom(zoomDatum, rotateDatum);
}

void DUBoxDraggable::OnWheel(float value, bool turn) { gestures_.Wheel(value, turn); }

void DUBoxDraggable::BeginDrag(TouchDatum& touchDatum) { gestures_.StartDrag(touchDatum); }

void DUBoxDraggable::EndDrag(TouchDatum& touchDatum) { gestures_.FinishDrag(touchDatum); }

void DUBoxDraggable::SetFrameLayer(const char* layer) {
  if (spriteRenderer) spriteRenderer->SetSortingLayerName(layer);
}

void DUBoxDraggable::Click(TouchDatum&) { Nimbra::Log::Debug("Clicked:" + GetSceneObject()->Name()); }

void DUBoxDraggable::Remove() { placed_.Remove(); }

// ---- buttons

void DUBoxDraggable::OnAddButtonTouchDown(TouchDatum&) {}

void DUBoxDraggable::OnFlipButtonOouchDown(TouchDatum&) {}

void DUBoxDraggable::OnRemoveButtonTouchDown(TouchDatum&) {}

// Returns null when the template cannot be instantiated or carries no DUBoxDraggable; in the
// second case the new object is destroyed again, so a failed copy leaves nothing in the scene.
DUBoxDraggable* DUBoxDraggable::MakeCopy(const std::string& newName) {
  Engine::SceneObject* made = Engine::Templates::Instantiate(templateName, StickerParent());
  if (!made) return nullptr;
  made->SetName(newName);
  auto* copy = made->GetComponent<DUBoxDraggable>();
  if (!copy) {
    Engine::Destroy(made);
    return nullptr;
  }
  // Save hands templateName to the saver, so the copy needs it before its first Commit.
  copy->templateName = templateName;
  // The copy's own start-up may still be to come, so its parts are looked up here; without them
  // the picture's scale, turn and flip below would be skipped.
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
  // Replaces the whole position: the copy appears at x 0 and y 0, wherever the original stands.
  copy->Placed().MoveTo({0, 0, SortZ::Get(SortZ::kDuplicateDefault)});
  SortZ::Set(SortZ::Get(SortZ::kDuplicateDefault) - SortZ::kDuplicateStep);
  DURevocationMgr::AddObjectList(std::make_shared<DUInitRevocation>(Engine::Ref<IDUDraggableRevocationItem>(copy)));
  copy->Placed().Commit();
}

void DUBoxDraggable::OnFlipButtonClick(TouchDatum&) {
  if (!childSpriteRenderer) return;
  // Opened before SetFlip so that the edit starts from the old side.
  placed_.BeginEdit(PlacedEdit::Flip);
  placed_.SetFlip(!childSpriteRenderer->FlipX());
  placed_.Commit();
}

void DUBoxDraggable::OnRotateButtonTouchDown() { gestures_.HandleDown(); }

void DUBoxDraggable::OnRotateButtonSetScale(float m) { gestures_.HandleScale(m); }

void DUBoxDraggable::OnRotateButtonSetRotate(float angle) { gestures_.HandleTurn(angle); }

// Closes the edit that HandleDown opened. The scale and turn calls in between change the object
// without committing, so a long turn of the handle is stored once.
void DUBoxDraggable::OnRotateButtonSetSave() { placed_.Commit(); }

void DUBoxDraggable::OnRemoveButtonClick(TouchDatum&) {
  // Remove opens no edit of its own. When an object is dropped on the bin, StartDrag has already
  // done so; the button has to do it here, while the object still has its place.
  placed_.BeginEdit(PlacedEdit::Pose);
  Remove();
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::ToggleEmptyBtn);
  placed_.Commit();
}

// ---- undo

void DUBoxDraggable::AddRevocation(std::shared_ptr<IDURevocation> record) {
  DURevocationMgr::AddObjectList(std::move(record));
}

// Takes back the creation of the object, so it is destroyed for good and not kept under the parent
// of removed objects. It is detached before the broadcast, so a listener that looks through the
// placed objects no longer finds it there.
void DUBoxDraggable::RevocationInit() {
  HideBox();
  GetTransform()->SetParent(nullptr);
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::ToggleEmptyBtn);
  Destroy();
}

void DUBoxDraggable::RevocationTransform(const Trans& trans) {
  // Comes first because the recorded pose may belong to an object that was removed since; it has
  // to be back under the placed parent before its scale and pose are set.
  placed_.Restore();
  GetTransform()->SetLocalScale(RootScale());
  placed_.SetPose(PlacedObjectUndo::PoseOf(trans));
  // After SetPose, since the frame follows the picture scale that the pose brings back.
  if (selfSpriteSize.x > 0 || spriteRenderer) FixBox();
  placed_.Commit();
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::ToggleEmptyBtn);
}

void DUBoxDraggable::RevocationRemove() {
  placed_.Restore();
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::ToggleEmptyBtn);
}

void DUBoxDraggable::RevocationFlip(const DuFlipAttributes& attributes) {
  placed_.SetFlip(attributes.flipx);
  // Saved like every other change, so a restart shows what the player last saw.
  placed_.Commit();
}
