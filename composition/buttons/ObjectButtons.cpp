/*
 * Routes touches on the parts of a placed object to the owner that each part looks up once at
 * start-up and keeps as a Ref. Handlers test that Ref before calling, so a part without an owner
 * ignores its touches. The rotate handle is the one part with gesture state: touch-down records
 * the centre, moves measure distance and swept angle against it, and touch-up asks the owner to
 * save.
 */
#include "composition/buttons/ObjectButtons.h"

#include <cmath>

#include "composition/draggable/DUBoxDraggable.h"
#include "composition/main/MainScene.h"
#include "engine/math/Mathf.h"

using Nimbra::Inputs::TouchDatum;

// Without a main scene the answer is false, so the guarded buttons stay inert until one exists.
bool DUObjectButton::Interactable() {
  MainScene* scene = MainScene::instance();
  return scene && scene->interactable;
}

// ---- picture area

void DUDraggableEvent::Awake() { touchable = FindOwnerInParents<DUBoxDraggable>(*this); }
// Passed on without an Interactable check, because the owner's own handlers make that check and
// must also see the moves and releases of a blocked screen to reset their drag state.
void DUDraggableEvent::OnTouchDown(TouchDatum& d) {
  if (auto* t = touchable.Get()) t->OnTouchDown(d);
}
void DUDraggableEvent::OnTouchMove(TouchDatum& d) {
  if (auto* t = touchable.Get()) t->OnTouchMove(d);
}
void DUDraggableEvent::OnTouchUp(TouchDatum& d) {
  if (auto* t = touchable.Get()) t->OnTouchUp(d);
}
void DUDraggableEvent::OnZoom(Nimbra::Inputs::ZoomDatum& zoom, Nimbra::Inputs::RotateDatum& rotate) {
  if (auto* t = touchable.Get()) t->OnZoom(zoom, rotate);
}

// ---- corner buttons

void DUAddEvent::Awake() { duAddTouchable = FindOwnerInParents<IDUAddTouchable>(*this); }
void DUAddEvent::OnTouchDown(TouchDatum& d) {
  // Checked separately on press and release, so a screen that becomes blocked while the finger is
  // down cancels the click.
  if (Interactable())
    if (auto* t = duAddTouchable.Get()) t->OnAddButtonTouchDown(d);
}
void DUAddEvent::OnTouchUp(TouchDatum& d) {
  if (Interactable())
    if (auto* t = duAddTouchable.Get()) t->OnAddButtonClick(d);
}

void DUFlipEvent::Awake() { duFlipTouchable = FindOwnerInParents<IDUFlipTouchable>(*this); }
void DUFlipEvent::OnTouchDown(TouchDatum& d) {
  if (Interactable())
    if (auto* t = duFlipTouchable.Get()) t->OnFlipButtonOouchDown(d);
}
void DUFlipEvent::OnTouchUp(TouchDatum& d) {
  if (Interactable())
    if (auto* t = duFlipTouchable.Get()) t->OnFlipButtonClick(d);
}

void DURemoveEvent::Awake() { duRemoveTouchable = FindOwnerInParents<IDURemoveTouchable>(*this); }
void DURemoveEvent::OnTouchDown(TouchDatum& d) {
  if (Interactable())
    if (auto* t = duRemoveTouchable.Get()) t->OnRemoveButtonTouchDown(d);
}
void DURemoveEvent::OnTouchUp(TouchDatum& d) {
  if (Interactable())
    if (auto* t = duRemoveTouchable.Get()) t->OnRemoveButtonClick(d);
}

void DUColorEvent::Start() { _duColorTouchable = FindOwnerInParents<IDUColorTouchable>(*this); }
void DUColorEvent::OnTouchUp(TouchDatum& d) {
  if (auto* t = _duColorTouchable.Get()) t->OnColorButtonClick(d);
}

// ---- turn-and-scale handle

void DURotateEvent::Awake() {
  duRotateTouchable = FindOwnerInParents<IDURotateTouchable>(*this);
  // The owner's transform supplies the centre for the measurements; without an owner, target stays
  // empty and the handle does nothing.
  if (auto* owner = duRotateTouchable.Get()) target = owner->GetTransform();
}

void DURotateEvent::OnTouchDown(TouchDatum&) {
  if (!Interactable() || !target) return;
  const Engine::Vector3 centre = target->Position();
  beginPos = {centre.x, centre.y};
  // Starting at the centre gives the first move a zero-length v2 as long as the object stays put,
  // so SweptAngle returns 0 and the object doesn't jump round to the finger.
  preFramePos = beginPos;
  if (auto* owner = duRotateTouchable.Get()) owner->OnRotateButtonTouchDown();
}

float DURotateEvent::SweptAngle(Engine::Vector2 a, Engine::Vector2 b) {
  const double d = std::sqrt(static_cast<double>(b.SqrMagnitude()) * static_cast<double>(a.SqrMagnitude()));
  if (d < 1e-15) return 0.0f;
  // Rounding can push the cosine just past 1 or -1, where acos would return NaN.
  const double c = Engine::Mathf::Clamp(static_cast<float>((b.x * a.x + b.y * a.y) / d), -1.0f, 1.0f);
  float angle = static_cast<float>(std::acos(c)) * 57.29578f;
  // The cross product gives the sign that acos loses. Going from b = (1, 0) to a = (0, 1) makes it
  // -1, so the angle stays +90, anticlockwise; swapping the two gives -90.
  if (b.y * a.x - b.x * a.y > 0) angle = -angle;
  return angle;
}

void DURotateEvent::OnTouchMove(TouchDatum& d) {
  IDURotateTouchable* owner = duRotateTouchable.Get();
  if (!owner || !target) return;
  const Engine::Vector2 f{d.worldPosition.x, d.worldPosition.y};
  if (!std::isfinite(f.x) || !std::isfinite(f.y)) return;
  curFramerPos = f;
  // Scale is measured from the centre stored at touch-down, while the turn below uses the centre
  // as it is now.
  owner->OnRotateButtonSetScale((f - beginPos).Magnitude());
  const Engine::Vector3 centre3 = target->Position();
  const Engine::Vector2 centre{centre3.x, centre3.y};
  v1 = f - centre;
  v2 = preFramePos - centre;
  owner->OnRotateButtonSetRotate(SweptAngle(v1, v2));
  // Must follow the angle calculation, so that the next move measures just the sweep since this
  // one.
  preFramePos = curFramerPos;
}

void DURotateEvent::OnTouchUp(TouchDatum&) {
  if (auto* owner = duRotateTouchable.Get()) owner->OnRotateButtonSetSave();
}
