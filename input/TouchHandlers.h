#pragma once
// The calls a touched object receives from the touch engine (NimTouch2D), as interfaces, and
// the empty base components the engine looks for on the touched object. A game class that does
// not derive from a base component gets the calls through a forwarder (Forwarders.h).
#include "engine/scene/Component.h"
#include "input/TouchDatum.h"

namespace Nimbra::Inputs {

/// Touch phases and two-finger gestures on an object.
class ITouchable {
 public:
  virtual ~ITouchable() = default;
  virtual void OnTouchDown(TouchDatum& touchDatum) = 0;
  virtual void OnTouchMove(TouchDatum& touchDatum) = 0;
  virtual void OnTouchStationary(TouchDatum& touchDatum) = 0;
  virtual void OnTouchUp(TouchDatum& touchDatum) = 0;
  virtual void OnZoom(ZoomDatum& zoomDatum, RotateDatum& rotateDatum) = 0;
};

/// Drags that began on an object (after the slop distance or the hold time).
class IDraggable {
 public:
  virtual ~IDraggable() = default;
  virtual void OnBeginDrag(TouchDatum& touchDatum) = 0;
  virtual void OnDrag(TouchDatum& touchDatum) = 0;
  virtual void OnEndDrag(TouchDatum& touchDatum) = 0;
};

/// A release over the object the touch went down on, without a drag.
class IClickable {
 public:
  virtual ~IClickable() = default;
  virtual void OnClick(TouchDatum& touchDatum) = 0;
};

/// Base component for touch handlers; every call does nothing.
class Touchable : public Engine::Behaviour, public ITouchable {
 public:
  void OnTouchDown(TouchDatum&) override {}
  void OnTouchMove(TouchDatum&) override {}
  void OnTouchStationary(TouchDatum&) override {}
  void OnTouchUp(TouchDatum&) override {}
  void OnZoom(ZoomDatum&, RotateDatum&) override {}
};

/// Base component for drag handlers; every call does nothing.
class Draggable : public Engine::Behaviour, public IDraggable {
 public:
  void OnBeginDrag(TouchDatum&) override {}
  void OnDrag(TouchDatum&) override {}
  void OnEndDrag(TouchDatum&) override {}
};

/// Base component for click handlers; the call does nothing.
class Clickable : public Engine::Behaviour, public IClickable {
 public:
  void OnClick(TouchDatum&) override {}
};

}  // namespace Nimbra::Inputs
