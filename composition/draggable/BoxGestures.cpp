/*
 * Turns one-finger touches, pinches, wheel notches and the corner handle into changes of one
 * placed object. A gesture opens an edit with BeginEdit, changes the pose through MoveTo, TurnTo
 * or SetPictureScale, and ends in Commit, which for the handle is made by the box itself. The
 * flags dragging and pinching_ decide what a move or an up means, and a pinch takes precedence
 * over a drag. Drags begin and end through the box's virtual BeginDrag and EndDrag, which lead
 * back to StartDrag and FinishDrag, so a kind of box can add steps of its own.
 */
#include "composition/draggable/BoxGestures.h"

#include <cmath>

#include "composition/draggable/DUBoxDraggable.h"
#include "composition/draggable/DUDeleteArea.h"
#include "composition/draggable/FingerDrag.h"
#include "composition/draggable/MainScreenContext.h"
#include "composition/draggable/SortZ.h"
#include "composition/main/MainScene.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "model/placed/PlacedObject.h"

using MainScreenContext::DeleteArea;
using MainScreenContext::Interactable;
using Nimbra::Inputs::TouchDatum;

namespace {

/// Degrees in (-180, 180].
float Wrap180(float degrees) {
  // fmod keeps the sign of its input and stays within one turn, so a single correction is enough:
  // 350 becomes -10, and -190 becomes 170.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace

// ---- one finger on the picture

void BoxGestures::TouchDown() {
  if (!Interactable()) return;
  Engine::Vector3 p = placed_.Pose().position;
  p.z = SortZ::Take();
  placed_.MoveTo(p);
  MainScene* scene = MainScene::instance();
  if (scene && scene->selectItem != &box_) MainScene::HideSelectedFrame();
  box_.ShowBox();
  box_.FixBox();
  // Refreshed at each selection because HandleScale divides by it.
  box_.SetMagnitude();
}

void BoxGestures::TouchMove(TouchDatum& touchDatum) {
  if (!Interactable()) {
    dragging = true;
    box_.SetFrameLayer(DUBoxDraggable::kDefaultLayer);
    return;
  }
  if (pinching_) return;  // the fingers scale and turn; they do not drag
  // StartDrag sets dragging, so this runs on the first move only.
  if (!dragging) box_.BeginDrag(touchDatum);
  DragTo(touchDatum);
}

void BoxGestures::TouchUp(TouchDatum& touchDatum) {
  if (!Interactable()) {
    // A move while the screen was not interactable marked a drag that never started: forget it,
    // so the next drag records its own undo step and offset.
    dragging = false;
    return;
  }
  if (pinching_) {
    pinching_ = false;
    dragging = false;
    placed_.Commit();
    return;
  }
  if (dragging) {
    dragging = false;
    box_.EndDrag(touchDatum);
  } else {
    box_.Click(touchDatum);
  }
  // Checked after EndDrag or Click, since either may end in the object's destruction; a commit
  // then would store a record for an object that is going away.
  if (!box_.GetSceneObject()->IsDestroyPending()) placed_.Commit();
}

void BoxGestures::StartDrag(const TouchDatum& touchDatum) {
  placed_.BeginEdit(PlacedEdit::Pose);
  box_.SetFrameLayer(DUBoxDraggable::kDraggingLayer);
  dragOffset = FingerDrag::Begin(placed_.Pose().position, touchDatum);
  // The catalogue panel lowers while the object moves, so the whole picture the capture saves
  // is in view; it comes back when the object is let go.
  if (DUMainPanel* panel = MainScreenContext::CataloguePanel(); panel && panel->isShow) {
    panel->Hide();
    panelLowered_ = true;
  }
  dragging = true;
  // Has to follow SetFrameLayer: a text box copies the frame's current layer name to its canvas
  // and would otherwise stay on the old layer.
  box_.FixSortingLayer();
}

void BoxGestures::DragTo(const TouchDatum& touchDatum) {
  FingerDrag::Follow(placed_.Pose().position, dragOffset, touchDatum,
                     [this](Engine::Vector3 position) { placed_.MoveTo(position); });
}

void BoxGestures::FinishDrag(const TouchDatum& touchDatum) {
  box_.SetFrameLayer(DUBoxDraggable::kDefaultLayer);
  const bool onBin = FingerDrag::Drop(touchDatum);
  if (DUMainPanel* panel = MainScreenContext::CataloguePanel(); panel && panelLowered_) panel->Show();
  panelLowered_ = false;
  if (onBin) box_.Remove();
  box_.FixSortingLayer();
}

// ---- two fingers and the wheel

void BoxGestures::SetPictureScale(float s) {
  if (!std::isfinite(s) || !box_.child) return;
  s = Engine::Mathf::Clamp(s, DUBoxDraggable::kMinScale, DUBoxDraggable::kMaxScale);
  placed_.ScalePicture({s, s, s});
  // The frame is sized from the child's scale, so it is laid out only after ScalePicture has
  // changed that.
  box_.FixBox();
}

void BoxGestures::Zoom(Nimbra::Inputs::ZoomDatum& zoomDatum, Nimbra::Inputs::RotateDatum& rotateDatum) {
  if (!Interactable() || zoomDatum.touchData.size() < 2 || !box_.child) return;
  const TouchDatum& a = *zoomDatum.touchData[0];
  const TouchDatum& b = *zoomDatum.touchData[1];
  const float now = Engine::Vector3::Distance(a.worldPosition, b.worldPosition);
  // Taking off each finger's last movement gives the previous distance. Fingers now at x 0 and 4
  // that moved by -0.5 and 0.5 were 3 apart, so a scale of 0.9 becomes 0.9 * 4 / 3 = 1.2.
  const float before = Engine::Vector3::Distance(a.worldPosition - a.worldOffset, b.worldPosition - b.worldOffset);
  // A finger that has just lifted leaves its record at minus infinity: no finite gesture then.
  if (!std::isfinite(now) || !std::isfinite(before) || !std::isfinite(rotateDatum.angle)) return;
  if (!pinching_) {
    placed_.BeginEdit(PlacedEdit::Pose);
    pinching_ = true;
    // Starting from the current angle makes the first turn zero, so the object does not jump to
    // the fingers' direction.
    pinchAngle_ = rotateDatum.angle;
    if (dragging) {
      dragging = false;
      box_.SetFrameLayer(DUBoxDraggable::kDefaultLayer);
      if (DUDeleteArea* area = DeleteArea()) area->Hide();
    }
  }
  if (before > 1e-4f && now > 1e-4f) SetPictureScale(placed_.Pose().pictureScale.x * (now / before));
  // Wrapped so that crossing the full turn stays a small step: from 350 to 5 degrees is -345,
  // which becomes 15.
  const float turn = Wrap180(rotateDatum.angle - pinchAngle_);
  pinchAngle_ = rotateDatum.angle;
  Engine::Vector3 e = placed_.Pose().eulerAngles;
  e.z += turn;
  placed_.TurnTo(e);
  box_.eulerAngles = e;
}

void BoxGestures::Wheel(float value, bool turn) {
  if (!Interactable() || !std::isfinite(value) || value == 0.0f || !box_.child) return;
  // One undo step for a burst of wheel notches.
  const double now = Engine::Time::RealtimeSinceStartup();
  // The gap is measured from the previous notch, not from the first: notches at 0, 0.5 and 1.0
  // seconds share one undo step, and one at 1.7 opens another.
  if (now - lastWheelTime_ > kWheelBurst) placed_.BeginEdit(PlacedEdit::Pose);
  lastWheelTime_ = now;
  if (turn) {
    Engine::Vector3 e = placed_.Pose().eulerAngles;
    e.z += Engine::Mathf::Clamp(value, -1.0f, 1.0f) * 15.0f;
    placed_.TurnTo(e);
  } else {
    SetPictureScale(placed_.Pose().pictureScale.x * (1.0f + Engine::Mathf::Clamp(value, -0.5f, 0.5f)));
  }
  placed_.Commit();
}

// ---- the corner handle

void BoxGestures::HandleDown() {
  placed_.BeginEdit(PlacedEdit::Pose);
  box_.FixBox();
}

void BoxGestures::HandleScale(float m) {
  if (!std::isfinite(m) || box_.magnitude <= 0.0f) return;
  // Gives an absolute scale, not a factor on the present one: with a reference length of 2, a
  // finger 3 away from the centre asks for 1.5.
  SetPictureScale(m / box_.magnitude);
}

void BoxGestures::HandleTurn(float angle) {
  if (!std::isfinite(angle)) return;
  const Engine::Vector3 e = placed_.Pose().eulerAngles;
  box_.eulerAngles = e;
  // A frame of a millisecond or longer gives t = 1, so the whole angle is added to z and any tilt
  // in x and y drops to zero; a zero frame time changes nothing.
  const float t = Engine::Mathf::Clamp(Engine::Time::DeltaTime() * 1000.0f, 0.0f, 1.0f);
  const Engine::Vector3 turned{e.x * (1 - t), e.y * (1 - t), e.z + angle * t};
  placed_.TurnTo(turned);
  box_.eulerAngles = turned;
}
