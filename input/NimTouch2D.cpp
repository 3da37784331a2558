/*
 * Carries each pointer through two stages: DownUpdate or MoveUpdate brings the finger's record up
 * to date, then the phase method raises its listener list and branches to the …Transform or
 * …Screen variant, depending on whether the touch-down hit a collider. The touched object is
 * chosen at touch-down and kept in the record, so later phases go to it wherever the finger has
 * moved. passResults_ hands the outcome of the per-finger pass to TwoFingerGesture, which
 * therefore has to run after that pass in the same tick.
 */
#include "input/NimTouch2D.h"

#include <cmath>
#include <limits>

#include "core/app/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace Nimbra::Inputs {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;

namespace {
constexpr const char* kOutOfView = "Screen position out of view frustum";
constexpr const char* kLastOutOfView = "Last screen position out of view frustum";
}  // namespace

// ---- records and places

TouchDatumPtr NimTouch2D::GetTouchDatumPtr(int fingerId) {
  if (fingerId < 0) return nullptr;
  // The index in the list is the finger id, so gaps are filled too: with one record present,
  // asking for id 3 adds records 1, 2 and 3.
  while (static_cast<int>(touchData.size()) < fingerId + 1)
    touchData.push_back(std::make_shared<TouchDatum>(static_cast<int>(touchData.size())));
  return touchData[static_cast<size_t>(fingerId)];
}

// The temporary handle ends here, but the pointer stays valid because touchData holds the record
// as well.
TouchDatum* NimTouch2D::GetTouchDatum(int fingerId) { return GetTouchDatumPtr(fingerId).get(); }

Engine::Camera* NimTouch2D::CurrentCamera() {
  // The flag is set only once a main camera is found, so a scene without one yet is asked again on
  // the next call. cameraRect is taken from the main camera alone; an assigned camera leaves it as
  // it was.
  if (!currentCamera && !mainCameraLookedUp_) {
    if (Engine::Camera* main = Engine::Camera::main()) {
      currentCamera = main;
      cameraRect = main->PixelRect();
      mainCameraLookedUp_ = true;
    }
  }
  return currentCamera.Get();
}

Engine::EventSystem& NimTouch2D::CurrentEventSystem() {
  if (!eventSystem) eventSystem = &Engine::EventSystem::Current();
  return *eventSystem;
}

bool NimTouch2D::OverUI(int pointerId) { return CurrentEventSystem().IsPointerOverUiElement(pointerId); }

Vector3 NimTouch2D::ScreenToWorld(Vector2 screenPosition) {
  Engine::Camera* camera = CurrentCamera();
  // Without a camera the screen position itself serves as the world position, so world offsets and
  // the drag distance are then in screen units.
  return camera ? camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0}) : Vector3(screenPosition);
}

Engine::RaycastHit2D NimTouch2D::HitTest(Vector2 screenPosition) {
  Engine::Camera* camera = CurrentCamera();
  // An empty hit makes the touch count as one on no object.
  if (!camera) return {};
  return Engine::Physics2D::GetRayIntersection(*camera, screenPosition, Engine::Physics2D::kInfinity, layerMask);
}

// ---- ticks

void NimTouch2D::Update() {
  // Each of the three engine ticks checks updateMode, so just one of them drives the input
  // reading.
  if (updateMode == UpdateMode::EveryFrame) Update(Engine::Time::DeltaTime());
}

void NimTouch2D::LateUpdate() {
  if (updateMode == UpdateMode::LateFrame) Update(Engine::Time::DeltaTime());
}

void NimTouch2D::FixedUpdate() {
  if (updateMode == UpdateMode::PhysicsStep) Update(Engine::Time::FixedDeltaTime());
}

void NimTouch2D::Update(float /*deltaTime*/) {
  if (Input::TouchSupported())
    TickTouches();
  else
    TickMouse();
}

void NimTouch2D::TickTouches() {
  const int count = Input::TouchCount();
  if (count == 0) return;
  // Results of an earlier tick must not reach TwoFingerGesture, which would take them for this
  // frame's movement and skip its own update.
  passResults_.clear();
  if (multitouch) {
    for (int i = 0; i < count; ++i) {
      // Handlers may inject input, but the frame's touches only change at the next frame.
      const Engine::Touch touch = Input::GetTouch(i);
      if (disableOverUGUI && OverUI(touch.fingerId)) continue;
      switch (touch.phase) {
        case TouchPhase::Began:
          OnTouchDown(touch.position, touch.fingerId);
          break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
          OnTouchMove(touch.position, touch.fingerId);
          break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
          OnTouchUp(touch.position, touch.fingerId);
          break;
      }
    }
    // The count is read again because handlers called in the loop may have injected input. The
    // gesture comes last, when the fingers' own reports are out and their records are current.
    if (enableZoomGesture && Input::TouchCount() >= 2) {
      if (disableOverUGUI && (OverUI(0) || OverUI(1))) return;
      TwoFingerGesture();
    }
    return;
  }
  if (disableOverUGUI && OverUI(0)) return;
  const Engine::Touch touch = Input::GetTouch(0);
  switch (touch.phase) {
    case TouchPhase::Began:
      OnTouchDown(touch.position, touch.fingerId);
      break;
    case TouchPhase::Moved:
      OnTouchMove(touch.position, touch.fingerId);
      // On a touch screen, pan is reported only in single-touch mode and only for a moving finger,
      // after its move reports.
      if (TouchDatum* pan = GetTouchDatum(0)) onPan.Invoke(*pan);
      break;
    case TouchPhase::Stationary:
      OnTouchMove(touch.position, touch.fingerId);
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      OnTouchUp(touch.position, touch.fingerId);
      break;
  }
}

void NimTouch2D::TickMouse() {
  if (disableOverUGUI && OverUI(Engine::kMousePointerId)) return;
  const Vector3 mouse = Input::MousePosition();
  const Vector2 position{mouse.x, mouse.y};
  // The mouse plays finger 0. The press is tested before the held state, since the button also
  // counts as held in the frame it goes down.
  if (Input::GetMouseButtonDown(0)) {
    OnTouchDown(position, 0);
  } else if (Input::GetMouseButton(0)) {
    OnTouchMove(position, 0);
    onPan.Invoke(*GetTouchDatum(0));
  } else if (Input::GetMouseButtonUp(0)) {
    OnTouchUp(position, 0);
  } else if (!enableZoomGesture) {
    OnIdle();
  } else {
    // The wheel is read only while the button is inactive, so it cannot overwrite record 0 during
    // a press. With the zoom gesture enabled onIdle is not raised, even when the wheel rests.
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (std::fabs(wheel) > std::numeric_limits<float>::denorm_min()) OnZoomByMouse(wheel);
  }
}

// ---- record updates

TouchDatum* NimTouch2D::DownUpdate(Vector2 screenPosition, int fingerId) {
  CurrentCamera();  // the first look-up may replace the accepted rectangle
  // A rejected touch-down leaves the old record untouched and returns null, which keeps
  // OnTouchDown from reporting anything.
  if (!cameraRect.Contains(screenPosition)) {
    Log::Debug(kOutOfView);
    return nullptr;
  }
  TouchDatum* datum = GetTouchDatum(fingerId);
  if (!datum) return nullptr;
  // The reset clears the previous touch's object and drag state before the new values go in; a hit
  // on nothing then leaves touchedTransform empty.
  datum->Reset();
  datum->downTime = static_cast<float>(Engine::Time::RealtimeSinceStartup());
  datum->downPosition = screenPosition;
  // The current position starts equal to the down position, so the first move measures its offset
  // from there.
  datum->screenPosition = screenPosition;
  datum->downWorldPosition = ScreenToWorld(screenPosition);
  datum->worldPosition = datum->downWorldPosition;
  const Engine::RaycastHit2D hit = HitTest(screenPosition);
  // An object without a Touchable or Draggable still counts as touched: the touch takes the
  // …Transform path, where the listener lists are raised and the missing handler is skipped.
  if (Engine::Transform* touched = hit.GetTransform()) {
    datum->touchedTransform = touched;
    datum->touchedTouchable = touched->GetComponent<Touchable>();
    datum->touchedDraggable = touched->GetComponent<Draggable>();
  }
  return datum;
}

TouchDatum* NimTouch2D::MoveUpdate(Vector2 screenPosition, int fingerId) {
  CurrentCamera();
  TouchDatum* datum = GetTouchDatum(fingerId);
  if (!datum) return nullptr;
  // The previous position has to be saved before the record is overwritten. When the new position
  // is outside the view the record keeps the old one, so both are equal and the offset is zero.
  Vector2 last = datum->screenPosition;
  datum->downDuration = static_cast<float>(Engine::Time::RealtimeSinceStartup()) - datum->downTime;
  if (cameraRect.Contains(screenPosition))
    datum->screenPosition = screenPosition;
  else
    Log::Debug(kOutOfView);
  Vector2 current = datum->screenPosition;
  if (!cameraRect.Contains(last)) {
    // No usable previous position (e.g. the touch went down outside the view): start afresh.
    Log::Debug(kLastOutOfView);
    datum->screenPosition = screenPosition;
    current = screenPosition;
    last = screenPosition;
  }
  datum->screenOffset = current - last;
  datum->worldPosition = ScreenToWorld(datum->screenPosition);
  // The last position is converted again with the camera as it is now, so a camera that moved
  // between ticks adds nothing to the finger's offset.
  datum->worldOffset = datum->worldPosition - ScreenToWorld(last);
  return datum;
}

// ---- phases

void NimTouch2D::OnTouchDown(Vector2 screenPosition, int fingerId) {
  TouchDatum* datum = DownUpdate(screenPosition, fingerId);
  // A null result is noted too, so that TwoFingerGesture gives up on a rejected finger instead of
  // updating it itself.
  NotePassResult(fingerId, datum);
  if (!datum) return;
  onTouchDown.Invoke(*datum);
  if (datum->touchedTransform)
    OnTouchDownTransform(*datum);
  else
    OnTouchDownScreen(*datum);
}

void NimTouch2D::OnTouchMove(Vector2 screenPosition, int fingerId) {
  TouchDatum* datum = MoveUpdate(screenPosition, fingerId);
  NotePassResult(fingerId, datum);
  if (!datum) return;
  onTouchMove.Invoke(*datum);
  // The comparison is with the down position, not the previous tick: a finger resting 5 pixels
  // from where it went down still takes the moving branch on each update.
  if ((datum->screenPosition - datum->downPosition).Magnitude() > 0) {
    if (datum->touchedTransform)
      OnTouchMoveTransform(*datum);
    else
      OnTouchMoveScreen(*datum);
  } else {
    OnTouchStationary(*datum);
  }
}

void NimTouch2D::OnTouchUp(Vector2 screenPosition, int fingerId) {
  // The release position is applied as a last move first, so the up handlers and the click test
  // see where the finger really lifted.
  TouchDatum* datum = MoveUpdate(screenPosition, fingerId);
  NotePassResult(fingerId, datum);
  if (!datum) return;
  onTouchUp.Invoke(*datum);
  if (datum->touchedTransform)
    OnTouchUpTransform(*datum);
  else
    OnTouchUpScreen(*datum);
}

void NimTouch2D::OnTouchStationary(TouchDatum& touchDatum) {
  onTouchStationary.Invoke(touchDatum);
  if (touchDatum.touchedTransform)
    OnTouchStationaryTransform(touchDatum);
  else
    OnTouchStationaryScreen(touchDatum);
}

void NimTouch2D::OnIdle() { onIdle.Invoke(); }

void NimTouch2D::OnTouchDownTransform(TouchDatum& touchDatum) {
  if (Touchable* t = touchDatum.touchedTouchable.Get()) t->OnTouchDown(touchDatum);
}

void NimTouch2D::OnTouchMoveTransform(TouchDatum& touchDatum) {
  if (Touchable* t = touchDatum.touchedTouchable.Get()) t->OnTouchMove(touchDatum);
  // The flag is set at the end of the update that begins the drag, so onDrag starts one update
  // later. A move of 0.4 units after 0.2 s begins nothing, 1.2 units begins the drag, and the next
  // moving update reports onDrag.
  if (touchDatum.dragging) {
    onDrag.Invoke(touchDatum);
    if (Draggable* d = touchDatum.touchedDraggable.Get()) d->OnDrag(touchDatum);
    return;
  }
  const float moved = Vector3::Distance(touchDatum.worldPosition, touchDatum.downWorldPosition);
  if (moved > TOUCH_SLOP || touchDatum.downDuration > DRAG_TIME_THRESHOLD) {
    onBeginDrag.Invoke(touchDatum);
    if (Draggable* d = touchDatum.touchedDraggable.Get()) d->OnBeginDrag(touchDatum);
    touchDatum.dragging = true;
  }
}

void NimTouch2D::OnTouchStationaryTransform(TouchDatum& touchDatum) {
  if (Touchable* t = touchDatum.touchedTouchable.Get()) t->OnTouchStationary(touchDatum);
}

void NimTouch2D::OnTouchUpTransform(TouchDatum& touchDatum) {
  if (touchDatum.dragging) {
    onEndDrag.Invoke(touchDatum);
    if (Draggable* d = touchDatum.touchedDraggable.Get()) d->OnEndDrag(touchDatum);
  } else {
    // A click needs a touch that never became a drag and a fresh hit on the same object. Time
    // alone does not rule it out: a finger held for 2 s exactly at its down position still clicks
    // on release.
    const Engine::RaycastHit2D hit = HitTest(touchDatum.screenPosition);
    Engine::Transform* released = hit.GetTransform();
    if (released && touchDatum.touchedTransform == released) {
      onClick.Invoke(touchDatum);
      // The click handler may have destroyed the object; look it up again through the handle.
      if (Engine::Transform* touched = touchDatum.touchedTransform.Get())
        if (Clickable* c = touched->GetComponent<Clickable>()) c->OnClick(touchDatum);
    }
  }
  if (Touchable* t = touchDatum.touchedTouchable.Get()) t->OnTouchUp(touchDatum);
  // The reset comes last because the handlers above still read the record; it also drops the
  // touched object, so nothing of this touch carries over.
  touchDatum.Reset();
}

void NimTouch2D::OnTouchDownScreen(TouchDatum& touchDatum) { onTouchDownScreen.Invoke(touchDatum); }
void NimTouch2D::OnTouchMoveScreen(TouchDatum& touchDatum) { onTouchMoveScreen.Invoke(touchDatum); }
void NimTouch2D::OnTouchStationaryScreen(TouchDatum& touchDatum) { onTouchStationaryScreen.Invoke(touchDatum); }
void NimTouch2D::OnTouchUpScreen(TouchDatum& touchDatum) { onTouchUpScreen.Invoke(touchDatum); }

// ---- gestures

void NimTouch2D::NotePassResult(int fingerId, TouchDatum* record) {
  // There is one entry per finger and the latest result wins, for example when a handler injects a
  // touch for a finger already noted.
  for (PassResult& r : passResults_)
    if (r.fingerId == fingerId) {
      r.record = record;
      return;
    }
  passResults_.push_back({fingerId, record});
}

void NimTouch2D::TwoFingerGesture() {
  // Slot i follows touch i. When the per-touch pass has just updated the record of that very
  // finger, its movement of this frame is kept: updating it again would make every offset zero
  // and with it the zoom value.
  TouchDatumPtr records[2];
  for (int i = 0; i < 2; ++i) {
    const Engine::Touch touch = Input::GetTouch(i);
    // A finger lifting this frame ends the pinch: its record has just been released (and
    // reset to infinite positions when it touched an object), so there is no gesture to report.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) return;
    const PassResult* done = nullptr;
    // Slots are records 0 and 1 whatever the real finger ids are. If touch 0 has finger id 3, the
    // pass updated record 3, so record 0 is brought up to date here.
    if (touch.fingerId == i)
      for (const PassResult& r : passResults_)
        if (r.fingerId == i) done = &r;
    TouchDatum* record = nullptr;
    if (done)
      record = done->record;
    else if (touch.phase == TouchPhase::Began)
      record = DownUpdate(touch.position, i);
    else
      record = MoveUpdate(touch.position, i);
    if (!record) return;
    records[i] = GetTouchDatumPtr(i);
  }
  const TouchDatum& a = *records[0];
  const TouchDatum& b = *records[1];
  const Vector3 centre = a.worldPosition + (b.worldPosition - a.worldPosition) * 0.5f;
  // Subtracting each offset gives the distance one tick earlier. If fingers at x = 0 and 4 move to
  // 1 and 3, before is 4 and now is 2: the value is 2, positive for closing and negative for
  // spreading, with the centre at x = 2.
  const float before = Vector3::Distance(a.worldPosition - a.worldOffset, b.worldPosition - b.worldOffset);
  const float now = Vector3::Distance(a.worldPosition, b.worldPosition);
  // This is the present direction from the second finger to the first in degrees, not the turn
  // since the last tick; in the example above it is 180.
  const float angle =
      std::atan2(a.worldPosition.y - b.worldPosition.y, a.worldPosition.x - b.worldPosition.x) * 180.0f / 3.1415927f;

  ZoomDatum zoom;
  zoom.point = centre;
  zoom.value = before - now;
  zoom.touchData = {records[0], records[1]};
  RotateDatum rotate;
  rotate.center = centre;
  rotate.angle = angle;
  rotate.touchData = {records[0], records[1]};
  onZoom.Invoke(zoom);
  // Only the object under the first finger is told; the second finger's object gets no zoom call.
  if (a.touchedTransform)
    if (Touchable* t = a.touchedTouchable.Get()) t->OnZoom(zoom, rotate);
}

void NimTouch2D::OnZoomByMouse(float value) {
  const Vector3 mouse = Input::MousePosition();
  const Vector2 position{mouse.x, mouse.y};
  const Vector3 world = ScreenToWorld(position);
  TouchDatumPtr record = GetTouchDatumPtr(0);
  // The wheel borrows finger 0's record, clearing what the last press left there. No Draggable is
  // looked up, since a wheel step cannot start a drag.
  record->Reset();
  record->screenPosition = position;
  record->worldPosition = world;
  if (Engine::Transform* touched = HitTest(position).GetTransform()) {
    record->touchedTransform = touched;
    record->touchedTouchable = touched->GetComponent<Touchable>();
  }
  ZoomDatum zoom;
  zoom.point = world;
  // The wheel axis is passed on unscaled, whereas a pinch reports a change of distance in world
  // units, so listeners to onZoom receive both scales.
  zoom.value = value;
  zoom.touchData = {record};
  RotateDatum rotate;
  rotate.center = world;
  rotate.angle = value;
  rotate.touchData = {record};
  onZoom.Invoke(zoom);
  // The object under the mouse zooms too, as it does under a pinch.
  if (Touchable* t = record->touchedTouchable.Get()) t->OnZoom(zoom, rotate);
}

}  // namespace Nimbra::Inputs
