#pragma once
// BoxGestures: what the player's fingers (and the mouse wheel) do to a box object: one finger
// selects it and drags it, two fingers pinch and turn it, the corner handle turns and scales
// it, the wheel scales or turns it. It changes the object only through its PlacedObject (each
// gesture is one edit: begun, changed, committed) and asks the box view only for what is the
// view's own: the frame, its layer, its buttons and the delete area. It holds the state of the
// gesture under way and nothing of the object. The drag itself is the one every placed object
// shares (FingerDrag).
//
// A touch on the picture:  down (bring in front, select)  ->  moves (the first begins the drag)
//   ->  up (end the drag, dropping on the bin removes; without a drag it is a click; then the
//   object is stored). While the screen is not interactable a move only marks a drag that never
//   starts, and the up forgets it.
#include "engine/math/Vector3.h"
#include "input/TouchDatum.h"

class DUBoxDraggable;
class PlacedObject;

class BoxGestures {
 public:
  /// Wheel notches closer together than this (seconds) are one undo step.
  static constexpr double kWheelBurst = 0.6;

  BoxGestures(DUBoxDraggable& box, PlacedObject& placed) : box_(box), placed_(placed) {}
  BoxGestures(const BoxGestures&) = delete;
  BoxGestures& operator=(const BoxGestures&) = delete;

  /// A drag is in progress.
  bool dragging = false;
  /// Object position minus finger world position at drag begin.
  Engine::Vector3 dragOffset;

  void TouchDown();
  void TouchMove(Nimbra::Inputs::TouchDatum& touchDatum);
  void TouchUp(Nimbra::Inputs::TouchDatum& touchDatum);
  /// The start of a drag (the box's BeginDrag): records the pose, lifts the frame, shows the bin.
  void StartDrag(const Nimbra::Inputs::TouchDatum& touchDatum);
  /// The end of a drag (the box's EndDrag): the bin removes, anywhere else the object stays in front.
  void FinishDrag(const Nimbra::Inputs::TouchDatum& touchDatum);
  /// Two fingers: scale by the change of their distance and turn by the change of their angle.
  void Zoom(Nimbra::Inputs::ZoomDatum& zoomDatum, Nimbra::Inputs::RotateDatum& rotateDatum);
  /// The mouse wheel: scales (turns when turn is set); stored at once.
  void Wheel(float value, bool turn);
  /// The corner handle: its touch-down records the pose; then the finger's distance from the
  /// centre scales (magnitude: that distance), the angle it sweeps turns.
  void HandleDown();
  void HandleScale(float magnitude);
  void HandleTurn(float angle);
  /// Applies a picture scale, clamped to the box's limits, and lays the frame out again.
  void SetPictureScale(float s);

 private:
  void DragTo(const Nimbra::Inputs::TouchDatum& touchDatum);

  DUBoxDraggable& box_;
  PlacedObject& placed_;
  bool pinching_ = false;
  float pinchAngle_ = 0;
  double lastWheelTime_ = -1e9;
  /// This drag lowered the catalogue panel (it comes back at the drag's end).
  bool panelLowered_ = false;
};
